#pragma once

#include <QMainWindow>

class QTabWidget;

namespace linecalc {

class LineTab;

// The program's window: a tab for each line.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    QTabWidget& tabs() const { return *tabs_; }
    LineTab& tab(int index) const;

private:
    QTabWidget* tabs_;
};

} // namespace linecalc
