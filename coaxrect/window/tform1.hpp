#pragma once

#include "coaxrect/calc/calc_state.hpp"
#include "coaxrect/calc/coax_results.hpp"

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class TForm1;
}

namespace coaxrect {

class ChartWindow;
class TForm6;
class TForm7;

// The windows the main window's commands show and write into.
struct OtherWindows {
    ChartWindow& Form2; // coaxial K
    ChartWindow& Form3; // coaxial phase
    ChartWindow& Form4; // rectangular K
    ChartWindow& Form5; // rectangular phase
    TForm6& Form6;      // rectangular results
    TForm7& Form7;      // coaxial results
};

// The main window: the coaxial line on the left, the rectangular waveguide on
// the right, their frequency lists between them.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    TForm1(CalcState& state, const OtherWindows& others);
    ~TForm1() override;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();

private:
    void bindCommands();

    struct Displays;
    std::unique_ptr<Ui::TForm1> ui_;
    std::unique_ptr<Displays> displays_;
    CalcState& state_;
    std::optional<CoaxResults> coaxResults_; // none before the first coaxial calculation that ended
    const OtherWindows others_;
};

} // namespace coaxrect
