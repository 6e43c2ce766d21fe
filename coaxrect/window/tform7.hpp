#pragma once

#include "coaxrect/calc/coax_results.hpp"

#include <QWidget>

#include <memory>

namespace Ui {
class TForm7;
}

namespace coaxrect {

// The results window of the coaxial line, in the rectangular one's look. It
// has no commands: the main window's left "Расчёты" shows it, and it is filled
// then and at each coaxial calculation.
class TForm7 : public QWidget {
public:
    TForm7();
    ~TForm7() override;

    CoaxResultsControls& controls();

private:
    struct Displays;
    std::unique_ptr<Ui::TForm7> ui_;
    std::unique_ptr<Displays> displays_;
};

} // namespace coaxrect
