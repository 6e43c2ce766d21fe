#pragma once

#include <QMainWindow>

#include <vector>

class QTabWidget;

namespace linecalc {

class LineTab;

// The program's window: a tab for each line, as the user left them.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    QTabWidget& tabs() const { return *tabs_; }
    LineTab& tab(int index) const;

protected:
    // What the user left comes back at the next start.
    void closeEvent(QCloseEvent* event) override;

private:
    QTabWidget* tabs_;
    std::vector<LineTab*> lineTabs_;
};

} // namespace linecalc
