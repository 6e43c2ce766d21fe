#include "coaxrect/window/tform1.hpp"

#include "ui_tform1.h"

#include "coaxrect/window/chart_window.hpp"
#include "coaxrect/window/secondary_windows.hpp"
#include "coaxrect/window/tform6.hpp"
#include "qtdisplay/command.hpp"
#include "qtdisplay/label_fitting.hpp"
#include "qtdisplay/regional_settings.hpp"
#include "qtdisplay/text_lines.hpp"
#include "qtdisplay/widget_displays.hpp"

namespace coaxrect {

TForm1* Form1 = nullptr;

namespace {
// Where the window opens on the screen, frame included.
constexpr QPoint designedPosition{238, 132};
} // namespace

// The display operations on this window's controls that the calculations use.
struct TForm1::Displays {
    explicit Displays(Ui::TForm1& ui)
        : Edit2(*ui.Edit2), Edit3(*ui.Edit3), Edit4(*ui.Edit4), Edit5(*ui.Edit5), Edit6(*ui.Edit6),
          Edit7(*ui.Edit7), Edit8(*ui.Edit8), Edit9(*ui.Edit9), Edit10(*ui.Edit10), Edit11(*ui.Edit11),
          Edit12(*ui.Edit12), Edit14(*ui.Edit14), Edit16(*ui.Edit16),
          Label15(*ui.Label15), Label16(*ui.Label16), Label27(*ui.Label27), Label28(*ui.Label28),
          Label29(*ui.Label29), Label19(*ui.Label19), Label20(*ui.Label20), Label23(*ui.Label23),
          Label24(*ui.Label24), Memo1(*ui.Memo1), Memo2(*ui.Memo2)
    {
    }

    qtdisplay::EntryField Edit2, Edit3, Edit4, Edit5, Edit6;
    qtdisplay::EntryField Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit14, Edit16;
    qtdisplay::FittedCaption Label15, Label16, Label27, Label28, Label29;
    qtdisplay::FittedCaption Label19, Label20, Label23, Label24;
    qtdisplay::TextLines Memo1, Memo2;
};

// The calculations' control records, reaching into the chart windows.
struct TForm1::Records {
    explicit Records(Displays& d)
        : coax{d.Edit2,   d.Edit3,   d.Edit4,   d.Edit5, d.Edit6,           d.Label15,          d.Label16,
               d.Label27, d.Label28, d.Label29, d.Memo1, Form2->controls(), Form3->controls()},
          rect{d.Edit7,   d.Edit8,   d.Edit9,   d.Edit10, d.Edit11, d.Edit12,          d.Edit14,
               d.Edit16,  d.Label19, d.Label20, d.Label23, d.Label24, d.Memo2, Form4->controls(), Form5->controls()}
    {
    }

    CoaxControls coax;
    RectControls rect;
};

TForm1::TForm1(CalcState& state) : ui_(std::make_unique<Ui::TForm1>()), state_(state)
{
    ui_->setupUi(this);
    move(designedPosition);
    qtdisplay::fitLabelsToText(*this);
    qtdisplay::followRegionalSettings(*this);
    displays_ = std::make_unique<Displays>(*ui_);
    bindCommands();
    Form1 = this;
}

TForm1::~TForm1()
{
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::bindCommands()
{
    using qtdisplay::bindCommand;
    bindCommand(ui_->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    bindCommand(ui_->Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    bindCommand(ui_->Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    bindCommand(ui_->Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    bindCommand(ui_->Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    bindCommand(ui_->Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    bindCommand(ui_->Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
}

// The other windows are created after this one: the records that reach into
// them are built at the first command that needs them.
TForm1::Records& TForm1::records()
{
    if (!records_) records_ = std::make_unique<Records>(*displays_);
    return *records_;
}

CoaxControls& TForm1::coaxControls() { return records().coax; }
RectControls& TForm1::rectControls() { return records().rect; }

void TForm1::Button1Click() { coaxrect::Button1Click(coaxControls(), state_); }
void TForm1::Button3Click() { coaxrect::Button3Click(rectControls(), state_); }
void TForm1::Button2Click() { bringUp(*Form2); }
void TForm1::Button5Click() { bringUp(*Form3); }
void TForm1::Button4Click() { bringUp(*Form4); }
void TForm1::Button7Click() { bringUp(*Form5); }

void TForm1::Button8Click()
{
    bringUp(*Form6);
    showRectResults(Form6->controls(), state_);
}

} // namespace coaxrect
