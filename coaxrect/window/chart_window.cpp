#include "coaxrect/window/chart_window.hpp"

#include "ui_chart_window.h"

#include "coaxrect/calc/touchstone_comments.hpp"
#include "coaxrect/window/chart_look.hpp"
#include "coaxrect/window/secondary_windows.hpp"
#include "common/chart_columns.hpp"
#include "qtdisplay/chart_series.hpp"
#include "qtdisplay/label_fitting.hpp"
#include "qtdisplay/text_lines.hpp"

namespace coaxrect {

TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;

namespace {

constexpr int listWidth = 185;

using namespace Qt::Literals::StringLiterals;

const QString amplitudeColumn = QString::fromUtf8(common::chartColumns.amplitude);
const QString phaseColumn = QString::fromUtf8(common::chartColumns.phase);

// Each line's Touchstone file is made of its two chart windows.
qtdisplay::Sweep coaxSweep() { return {Form2->chart(), Form3->chart(), coaxTouchstoneComments()}; }
qtdisplay::Sweep rectSweep() { return {Form4->chart(), Form5->chart(), rectTouchstoneComments()}; }

// Form3's and Form4's charts are one pixel narrower than first drawn, which
// ran them under their lists.
// clang-format off
const ChartWindowSettings chartWindows[] = {
    // caption          position     outer size   title    chart size   bevel  label          label at     list at      list height, read-only, value column, sweep
    {u"График АЧХ"_s,   {37, 177},   {918, 488},  u"АЧХ"_s, {689, 457},  6,     u"Амплитуда"_s, {760, 40},  {696, 64},   377, false, amplitudeColumn, coaxSweep}, // Form2
    {u"График ФЧХ"_s,   {104, 117},  {901, 480},  u"ФЧХ"_s, {680, 449},  1,     u"Фаза"_s,      {760, 24},  {680, 48},   401, false, phaseColumn,     coaxSweep}, // Form3
    {u"График АЧХ"_s,   {-18, 118},  {974, 481},  u"АЧХ"_s, {688, 449},  1,     u"Амплитуда"_s, {752, 24},  {688, 40},   409, true,  amplitudeColumn, rectSweep}, // Form4
    {u"График ФЧХ"_s,   {24, 55},    {940, 480},  u"ФЧХ"_s, {681, 449},  1,     u"Фаза"_s,      {768, 16},  {688, 40},   409, false, phaseColumn,     rectSweep}, // Form5
};
// clang-format on

} // namespace

struct ChartWindow::Displays {
    Displays(Ui::ChartWindow& ui, const ChartWindowSettings& settings)
        : Series1(qtdisplay::setUpChart(*ui.Chart1,
                                        chartWindowLook(settings.chartTitle, settings.bevelWidth, settings.valueColumn))),
          Memo1(*ui.Memo1)
    {
    }

    qtdisplay::ChartSeries Series1;
    qtdisplay::TextLines Memo1;
    ChartWindowControls controls{Series1, Memo1};
};

ChartWindow::ChartWindow(const ChartWindowSettings& settings) : ui_(std::make_unique<Ui::ChartWindow>())
{
    ui_->setupUi(this);
    setWindowTitle(settings.caption);
    move(settings.position);
    resize(settings.outerSize - windowFrame);
    ui_->Chart1->setGeometry(QRect({0, 0}, settings.chartSize));
    ui_->Chart1->setAccessibleName(settings.chartTitle);
    ui_->Label1->setText(settings.labelCaption);
    ui_->Label1->move(settings.labelPosition);
    ui_->Memo1->setGeometry(QRect(settings.listPosition, QSize(listWidth, settings.listHeight)));
    ui_->Memo1->setReadOnly(settings.listReadOnly);
    qtdisplay::fitLabelsToText(*this);
    hideOnClose(*this);
    displays_ = std::make_unique<Displays>(*ui_, settings);
    qtdisplay::offerTouchstone(*ui_->Chart1, settings.sweep);
}

ChartWindow::~ChartWindow() = default;

ChartWindowControls& ChartWindow::controls() { return displays_->controls; }
QCustomPlot& ChartWindow::chart() { return *ui_->Chart1; }

TForm2::TForm2() : ChartWindow(chartWindows[0]) { Form2 = this; }
TForm3::TForm3() : ChartWindow(chartWindows[1]) { Form3 = this; }
TForm4::TForm4() : ChartWindow(chartWindows[2]) { Form4 = this; }
TForm5::TForm5() : ChartWindow(chartWindows[3]) { Form5 = this; }
TForm2::~TForm2() { Form2 = nullptr; }
TForm3::~TForm3() { Form3 = nullptr; }
TForm4::~TForm4() { Form4 = nullptr; }
TForm5::~TForm5() { Form5 = nullptr; }

} // namespace coaxrect
