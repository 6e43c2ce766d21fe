#pragma once

#include "coaxrect/calc/rect_results.hpp"

#include <QWidget>

#include <memory>

namespace Ui {
class TForm6;
}

namespace coaxrect {

// The results window of the rectangular waveguide. It has no commands: the
// main window's "Расчёты" shows it and fills it.
class TForm6 : public QWidget {
public:
    TForm6();
    ~TForm6() override;

    ResultsControls& controls();

private:
    struct Displays;
    std::unique_ptr<Ui::TForm6> ui_;
    std::unique_ptr<Displays> displays_;
};

} // namespace coaxrect
