/*
 * Builds the rectangular results window from its generated form and hands callers one set of
 * controls, bound to the form's labels and memos, for writing the results.
 */
#include "coaxrect/window/tform6.hpp"

#include "ui_tform6.h"

#include "coaxrect/window/results_look.hpp"
#include "qtdisplay/label_fitting.hpp"
#include "qtdisplay/text_lines.hpp"

namespace coaxrect {

namespace {
// Where the window opens on the screen, frame included.
constexpr QPoint designedPosition{192, 107};
} // namespace

struct TForm6::Displays {
    explicit Displays(Ui::TForm6& ui)
        : Label11(*ui.Label11), Label12(*ui.Label12), Label13(*ui.Label13), Label14(*ui.Label14),
          Label15(*ui.Label15), Label16(*ui.Label16), Label17(*ui.Label17), Label18(*ui.Label18),
          Memo1(*ui.Memo1), Memo2(*ui.Memo2), Memo3(*ui.Memo3)
    {
    }

    qtdisplay::FittedCaption Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18;
    qtdisplay::TextLines Memo1, Memo2, Memo3;
    // Stays last: members are initialized in declaration order, and this initializer takes the
    // captions and memos above.
    ResultsControls controls = rectResultsControlsOf(*this);
};

TForm6::TForm6() : ui_(std::make_unique<Ui::TForm6>())
{
    ui_->setupUi(this);
    setUpResultsWindow(*this, *ui_->GroupBox1, designedPosition);
    // Only after setupUi, which creates the widgets that Displays dereferences.
    displays_ = std::make_unique<Displays>(*ui_);
}

TForm6::~TForm6() = default;

ResultsControls& TForm6::controls() { return displays_->controls; }

} // namespace coaxrect
