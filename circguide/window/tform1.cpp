/*
 * Connects the controls of the main window to the sweep calculation. The constructor creates the
 * controls, wraps them in Displays and then binds buttons and menus. A press goes through
 * Button1Click to the free function of that name, which works on displays_->controls and state_.
 * The entries are copied at the press, and the Touchstone source joins that copy to the charts'
 * graphs whenever it is called.
 */
#include "circguide/window/tform1.hpp"

#include "ui_tform1.h"

#include "circguide/calc/circ_sweep.hpp"
#include "circguide/window/chart_looks.hpp"
#include "circguide/window/waveguide_picture.hpp"
#include "qtdisplay/chart_series.hpp"
#include "qtdisplay/chart_setup.hpp"
#include "qtdisplay/command.hpp"
#include "qtdisplay/higher_modes_switch.hpp"
#include "qtdisplay/label_fitting.hpp"
#include "qtdisplay/named_caption.hpp"
#include "qtdisplay/regional_settings.hpp"
#include "qtdisplay/text_lines.hpp"
#include "qtdisplay/widget_displays.hpp"

#include <QContextMenuEvent>
#include <QMenu>

namespace circguide {

TForm1* Form1 = nullptr;

namespace {
// Where the window opens on the screen, frame included.
constexpr QPoint designedPosition{160, 85};
} // namespace

// The display operations on this window's controls.
struct TForm1::Displays {
    explicit Displays(Ui::TForm1& ui)
        : Chart1(qtdisplay::setUpChart(*ui.Chart1, amplitudeChartLook())),
          Chart2(qtdisplay::setUpChart(*ui.Chart2, phaseChartLook())),
          Edit1(*ui.Edit1), Edit2(*ui.Edit2), Edit3(*ui.Edit3), Edit4(*ui.Edit4), Edit5(*ui.Edit5),
          ComboBox1(*ui.ComboBox1), Series1(Chart1.graph), Series2(Chart2.graph),
          Memo1(*ui.Memo1), Memo2(*ui.Memo2), Memo4(*ui.Memo4), ModesLine(*ui.ModesLine, QString::fromUtf8("Критическая частота и высшие типы волн"))
    {
        for (const qtdisplay::ChartParts* chart : {&Chart1, &Chart2}) higherModes.add(*chart);
    }

    // Members are initialised in this order: the series and the marks references use the charts,
    // and controls is built from the whole struct, so it stays last.
    qtdisplay::ChartParts Chart1, Chart2;
    qtdisplay::EntryField Edit1, Edit2, Edit3, Edit4, Edit5;
    qtdisplay::ComboChoice ComboBox1;
    qtdisplay::ChartSeries Series1, Series2;
    qtdisplay::TextLines Memo1, Memo2, Memo4;
    qtdisplay::NamedCaption ModesLine;
    qtdisplay::HigherModesSwitch higherModes;
    // These name marks inside the same object, so in a member-wise copy they would still name the
    // original's. The window builds its Displays in place and holds it by pointer.
    display::ModeMarks& Marks1 = Chart1.marks;
    display::ModeMarks& Marks2 = Chart2.marks;
    CircControls controls = circControlsOf(*this);
};

TForm1::TForm1(CircState& state, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::TForm1>()), state_(state)
{
    // Creates the controls that everything below dereferences, so it has to come first.
    ui_->setupUi(this);
    // The metal box's typing part is what takes the focus: it needs the caption too.
    ui_->ComboBox1->lineEdit()->setAccessibleName(ui_->Label7->text());
    move(designedPosition);
    // Needs the controls from setupUi, and must exist before offerTouchstone, which uses the chart
    // menus at once.
    displays_ = std::make_unique<Displays>(*ui_);
    ui_->Image1->setPixmap(QPixmap::fromImage(waveguidePicture()));
    qtdisplay::fitLabelsToText(*this);
    qtdisplay::followRegionalSettings(*this);
    // The window is the menu's parent and deletes it, so the plain pointer needs no delete.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->addActions({ui_->N4, ui_->N5});
    bindCommands();
    offerTouchstone();
    Form1 = this;
}

TForm1::~TForm1()
{
    // The test matters with more than one window: destroying an earlier one must not reset the
    // pointer to a later one.
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::bindCommands()
{
    using qtdisplay::bindCommand;
    bindCommand(ui_->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    bindCommand(ui_->Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    bindCommand(ui_->BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    bindCommand(ui_->N2, &QAction::triggered, this, [this] { N2Click(); });
    bindCommand(ui_->N3, &QAction::triggered, this, [this] { N3Click(); });
    bindCommand(ui_->N4, &QAction::triggered, this, [this] { N1Click(); });
    bindCommand(ui_->N5, &QAction::triggered, this, [this] { N5Click(); });
}

// Both charts write the one file of the sweep they show.
void TForm1::offerTouchstone()
{
    // The lambda reads the charts and enteredAtPress_ when it is called, not here, so it follows
    // the latest press or clearing.
    const qtdisplay::SweepSource sweep = [this] {
        return qtdisplay::Sweep{displays_->Chart1.graph, displays_->Chart2.graph, touchstoneComments(enteredAtPress_),
                                displays_->Chart1.marks.line()};
    };
    displays_->Chart1.menu.offerTouchstone(sweep);
    displays_->Chart2.menu.offerTouchstone(sweep);
}

// The entries as typed; the user may type again before saving the sweep they drew.
TypedEntries TForm1::typedEntries() const
{
    return {
        .length = displays_->Edit1.text(),
        .radius = displays_->Edit2.text(),
        .amplitude = displays_->Edit5.text(),
        .metal = ui_->ComboBox1->currentText().toStdString(),
        .lambdaMax = displays_->Edit3.text(),
        .lambdaMin = displays_->Edit4.text(),
    };
}

void TForm1::Button1Click()
{
    // Every press redraws the charts, a failing one too.
    enteredAtPress_ = typedEntries();
    // The qualifier selects the free function; the bare name would find this member, which takes
    // no arguments.
    circguide::Button1Click(displays_->controls, state_);
}

void TForm1::Button2Click()
{
    for (display::Entry* edit : {&displays_->Edit1, &displays_->Edit2, &displays_->Edit3, &displays_->Edit4,
                                 &displays_->Edit5})
        edit->clear();
    displays_->Series1.clear();
    displays_->Series2.clear();
    displays_->Chart1.marks.clear();
    displays_->Chart2.marks.clear();
    // With the charts emptied no press stands behind them, and touchstoneComments goes back to its
    // two fixed lines.
    enteredAtPress_.reset();
}

void TForm1::BitBtn1Click() { Form1->close(); }
void TForm1::N3Click() { BitBtn1Click(); }
void TForm1::N5Click() { BitBtn1Click(); }
// Clicking the button, instead of calling Button1Click, keeps Qt's rule that a disabled button
// ignores click().
void TForm1::N1Click() { ui_->Button1->click(); }
void TForm1::N2Click() { ui_->Button1->click(); }

void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    // popup() takes screen coordinates, hence globalPos(), and returns without waiting for a
    // choice.
    PopupMenu1->popup(event->globalPos());
}

} // namespace circguide
