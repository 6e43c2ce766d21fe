/*
 * Runs the main window: a button press either starts one of the two calculations or brings up one
 * of the six other windows. The constructor wraps the form's widgets as displays, groups them with
 * the chart windows' controls into one record per calculation, and binds the buttons last.
 * Rectangular results reach their window through the shared CalcState, coaxial ones through
 * coaxResults_, which keeps what the latest completed press returned.
 */
#include "coaxrect/window/tform1.hpp"

#include "ui_tform1.h"

#include "coaxrect/calc/coax_sweep.hpp"
#include "coaxrect/calc/rect_results.hpp"
#include "coaxrect/calc/rect_sweep.hpp"
#include "coaxrect/window/chart_window.hpp"
#include "coaxrect/window/secondary_windows.hpp"
#include "coaxrect/window/tform6.hpp"
#include "coaxrect/window/tform7.hpp"
#include "qtdisplay/command.hpp"
#include "qtdisplay/label_fitting.hpp"
#include "qtdisplay/regional_settings.hpp"
#include "qtdisplay/text_lines.hpp"
#include "qtdisplay/widget_displays.hpp"

namespace coaxrect {

namespace {
// Where the window opens on the screen, frame included.
constexpr QPoint designedPosition{238, 132};
} // namespace

// The display operations on this window's controls, and the calculations'
// control records made of them and of the chart windows.
struct TForm1::Displays {
    Displays(Ui::TForm1& ui, const OtherWindows& others)
        : Edit2(*ui.Edit2), Edit3(*ui.Edit3), Edit4(*ui.Edit4), Edit5(*ui.Edit5), Edit6(*ui.Edit6),
          Edit7(*ui.Edit7), Edit8(*ui.Edit8), Edit9(*ui.Edit9), Edit10(*ui.Edit10), Edit11(*ui.Edit11),
          Edit12(*ui.Edit12), Edit14(*ui.Edit14), Edit16(*ui.Edit16),
          Label15(*ui.Label15), Label16(*ui.Label16), Label27(*ui.Label27), Label28(*ui.Label28),
          Label29(*ui.Label29), Label19(*ui.Label19), Label20(*ui.Label20), Label23(*ui.Label23),
          Label24(*ui.Label24), Memo1(*ui.Memo1), Memo2(*ui.Memo2),
          Form2(others.Form2.controls()), Form3(others.Form3.controls()), Form4(others.Form4.controls()),
          Form5(others.Form5.controls()), coax(coaxControlsOf(*this)), rect(rectControlsOf(*this))
    {
    }

    // The members carry the control names because coaxControlsOf and rectControlsOf pick them by
    // name.
    qtdisplay::EntryField Edit2, Edit3, Edit4, Edit5, Edit6;
    qtdisplay::EntryField Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit14, Edit16;
    qtdisplay::FittedCaption Label15, Label16, Label27, Label28, Label29;
    qtdisplay::FittedCaption Label19, Label20, Label23, Label24;
    qtdisplay::TextLines Memo1, Memo2;
    ChartWindowControls Form2, Form3, Form4, Form5;
    // Both records hold references to the wrappers above, so they come last, and this object must
    // stay where it was built: a copy's records would still refer to the first one's members.
    CoaxControls coax;
    RectControls rect;
};

TForm1::TForm1(CalcState& state, const OtherWindows& others)
    : ui_(std::make_unique<Ui::TForm1>()), state_(state), others_(others)
{
    ui_->setupUi(this);
    move(designedPosition);
    qtdisplay::fitLabelsToText(*this);
    qtdisplay::followRegionalSettings(*this);
    // Comes after setupUi, which makes the widgets wrapped here, and before the binding, since
    // both calculations go through displays_.
    displays_ = std::make_unique<Displays>(*ui_, others_);
    bindCommands();
}

TForm1::~TForm1() = default;

void TForm1::bindCommands()
{
    using qtdisplay::bindCommand;
    bindCommand(ui_->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    bindCommand(ui_->Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    bindCommand(ui_->Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    bindCommand(ui_->Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    bindCommand(ui_->Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    bindCommand(ui_->Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    bindCommand(ui_->Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    bindCommand(ui_->Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
}

// The coaxial results window follows every calculation, shown or not: it
// adds no rows, so filling it again changes nothing but the figures.
void TForm1::Button1Click()
{
    // If the calculation throws, nothing is assigned and the next line is skipped, so the results
    // window and coaxResults_ both keep the previous figures.
    coaxResults_ = coaxrect::Button1Click(displays_->coax, state_);
    showCoaxResults(others_.Form7.controls(), coaxResults_);
}

// Leaves Form6 as it is, because filling it appends a row; that waits for Button8Click.
void TForm1::Button3Click() { coaxrect::Button3Click(displays_->rect, state_); }
void TForm1::Button2Click() { bringUp(others_.Form2); }
// Button and form numbers do not run in step: Button5 opens Form3, Button4 opens Form4 and Button7
// opens Form5.
void TForm1::Button5Click() { bringUp(others_.Form3); }
void TForm1::Button4Click() { bringUp(others_.Form4); }
void TForm1::Button7Click() { bringUp(others_.Form5); }

void TForm1::Button6Click()
{
    bringUp(others_.Form7);
    // Also gives the window its figures before the first calculation, when coaxResults_ still has
    // its initial value.
    showCoaxResults(others_.Form7.controls(), coaxResults_);
}

void TForm1::Button8Click()
{
    bringUp(others_.Form6);
    // Adds a row at each press, even with no calculation in between. The point listed is the last
    // one the sweep evaluated, below the upper band limit; it is the limit itself only when the
    // band was empty and the sweep took no step.
    showRectResults(others_.Form6.controls(), state_);
}

} // namespace coaxrect
