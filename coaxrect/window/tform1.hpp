#pragma once

#include "coaxrect/calc/calc_state.hpp"
#include "coaxrect/calc/coax_sweep.hpp"
#include "coaxrect/calc/rect_sweep.hpp"

#include <QWidget>

#include <memory>

namespace Ui {
class TForm1;
}

namespace coaxrect {

// The main window: the coaxial line on the left, the rectangular waveguide on
// the right, their frequency lists between them. Its commands fill the other
// windows through their process-wide references.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(CalcState& state);
    ~TForm1() override;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button7Click();
    void Button8Click();

    // What each calculation reads and fills.
    CoaxControls& coaxControls();
    RectControls& rectControls();

private:
    void bindCommands();

    struct Displays;
    struct Records;
    Records& records();

    std::unique_ptr<Ui::TForm1> ui_;
    std::unique_ptr<Displays> displays_;
    std::unique_ptr<Records> records_;
    CalcState& state_;
};

// The main window while it exists.
extern TForm1* Form1;

} // namespace coaxrect
