#pragma once

#include "circguide/calc/circ_state.hpp"
#include "circguide/calc/touchstone_comments.hpp"

#include <QMainWindow>

#include <memory>
#include <optional>

class QMenu;

namespace Ui {
class TForm1;
}

namespace circguide {

// The main window: entries, the two charts and the number lists.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(CircState& state, QWidget* parent = nullptr);
    ~TForm1() override;

    void N3Click();
    void N1Click();
    void N2Click();
    void Button1Click();
    void N5Click();
    void BitBtn1Click();
    void Button2Click();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void bindCommands();
    void offerTouchstone();
    TypedEntries typedEntries() const;

    struct Displays;
    std::unique_ptr<Ui::TForm1> ui_;
    std::unique_ptr<Displays> displays_;
    CircState& state_;
    QMenu* PopupMenu1;
    std::optional<TypedEntries> enteredAtPress_; // of the sweep on the charts
};

// The main window once it is created; the exit commands close it.
extern TForm1* Form1;

} // namespace circguide
