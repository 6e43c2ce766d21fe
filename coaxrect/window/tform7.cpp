/*
 * Builds the coaxial results window, giving each value label a spoken name taken from one of the
 * form's captions. The constructor lays out the form first, then wraps its labels, and controls()
 * hands out the set bound to those wrappers.
 */
#include "coaxrect/window/tform7.hpp"

#include "ui_tform7.h"

#include "coaxrect/window/results_look.hpp"
#include "qtdisplay/named_caption.hpp"

namespace coaxrect {

namespace {

// Where the window opens on the screen, frame included.
constexpr QPoint designedPosition{150, 140};

// A row's caption without its colon: what a value is called when spoken.
QString heading(const QLabel& caption) { return caption.text().chopped(1); }

// A mode label reading "TE11:" gives "Критическая частота TE11", since the mode alone would not
// tell which quantity is meant.
QString cutoffHeading(const QLabel& mode) { return QString::fromUtf8("Критическая частота ") + heading(mode); }

} // namespace

struct TForm7::Displays {
    explicit Displays(Ui::TForm7& ui)
        : Impedance(*ui.Impedance, heading(*ui.Label1)), Fmin(*ui.Fmin, heading(*ui.Label2)),
          Fmax(*ui.Fmax, heading(*ui.Label3)), LossAtFmin(*ui.LossAtFmin, heading(*ui.Label4)),
          LossAtFmax(*ui.LossAtFmax, heading(*ui.Label5)), CutoffTE11(*ui.CutoffTE11, cutoffHeading(*ui.Label7)),
          CutoffTE21(*ui.CutoffTE21, cutoffHeading(*ui.Label8)), CutoffTE31(*ui.CutoffTE31, cutoffHeading(*ui.Label9)),
          CutoffTM01(*ui.CutoffTM01, cutoffHeading(*ui.Label10))
    {
    }

    qtdisplay::NamedCaption Impedance, Fmin, Fmax, LossAtFmin, LossAtFmax, CutoffTE11, CutoffTE21, CutoffTE31,
        CutoffTM01;
    // Stays below the captions, which must be constructed before this initializer takes them.
    CoaxResultsControls controls = coaxResultsControlsOf(*this);
};

TForm7::TForm7() : ui_(std::make_unique<Ui::TForm7>())
{
    ui_->setupUi(this);
    setUpResultsWindow(*this, *ui_->GroupBox1, designedPosition);
    // heading() reads label texts, so setupUi must have run by now.
    displays_ = std::make_unique<Displays>(*ui_);
}

TForm7::~TForm7() = default;

CoaxResultsControls& TForm7::controls() { return displays_->controls; }

} // namespace coaxrect
