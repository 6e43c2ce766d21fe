/*
 * Builds the four chart windows from one table of settings. The constructor lays out the form's
 * chart, label and list from its row, then wraps them in a Displays, whose controls record is what
 * the calculations write through and whose chart parts serve the menu and the saved file.
 * offerSectionFile joins an amplitude and a phase window, so that the menu of either can offer
 * both quantities in one file.
 */
#include "coaxrect/window/chart_window.hpp"

#include "ui_chart_window.h"

#include "coaxrect/window/chart_look.hpp"
#include "coaxrect/window/secondary_windows.hpp"
#include "common/chart_columns.hpp"
#include "common/chart_readout.hpp"
#include "qtdisplay/chart_menu.hpp"
#include "qtdisplay/chart_series.hpp"
#include "qtdisplay/chart_setup.hpp"
#include "qtdisplay/label_fitting.hpp"
#include "qtdisplay/text_lines.hpp"

namespace coaxrect {

namespace {

constexpr int listWidth = 185;

using namespace Qt::Literals::StringLiterals;

// Must stay above the table, which copies both names: objects in one source file are initialized
// in the order of their definitions.
const QString amplitudeColumn = QString::fromUtf8(common::chartColumns.amplitude);
const QString phaseColumn = QString::fromUtf8(common::chartColumns.phase);

// Form3's and Form4's charts end a pixel short of their forms' width, so that
// they keep clear of their lists.
// clang-format off
const ChartWindowSettings chartWindows[] = {
    // caption          position     outer size   title    chart size   bevel  label          label at     list at      list height, read-only, value column, its read-out
    {u"График АЧХ"_s,   {37, 177},   {918, 488},  u"АЧХ"_s, {689, 457},  6,     u"Амплитуда"_s, {760, 40},  {696, 64},   377, false, amplitudeColumn, common::transferReadout}, // Form2
    {u"График ФЧХ"_s,   {104, 117},  {901, 480},  u"ФЧХ"_s, {680, 449},  1,     u"Фаза"_s,      {760, 24},  {680, 48},   401, false, phaseColumn,     nullptr},                 // Form3
    {u"График АЧХ"_s,   {-18, 118},  {974, 481},  u"АЧХ"_s, {688, 449},  1,     u"Амплитуда"_s, {752, 24},  {688, 40},   409, true,  amplitudeColumn, common::transferReadout}, // Form4
    {u"График ФЧХ"_s,   {24, 55},    {940, 480},  u"ФЧХ"_s, {681, 449},  1,     u"Фаза"_s,      {768, 16},  {688, 40},   409, false, phaseColumn,     nullptr},                 // Form5
};
// clang-format on

} // namespace

struct ChartWindow::Displays {
    Displays(Ui::ChartWindow& ui, const ChartWindowSettings& settings)
        : Chart1(qtdisplay::setUpChart(*ui.Chart1, chartWindowLook(settings.chartTitle, settings.bevelWidth,
                                                                    settings.valueColumn, settings.valueReadout))),
          Series1(Chart1.graph), Memo1(*ui.Memo1)
    {
    }

    qtdisplay::ChartParts Chart1;
    qtdisplay::ChartSeries Series1;
    qtdisplay::TextLines Memo1;
    // Made from the three members above, so it has to be declared after them, just as Series1 has
    // to follow the Chart1 whose graph it takes.
    ChartWindowControls controls{.Series1 = Series1, .Memo1 = Memo1, .Marks1 = Chart1.marks};
};

ChartWindow::ChartWindow(const ChartWindowSettings& settings) : ui_(std::make_unique<Ui::ChartWindow>())
{
    ui_->setupUi(this);
    setWindowTitle(settings.caption);
    move(settings.position);
    // resize() takes the client size: Form2's 918 x 488 less the 8 x 29 frame gives 910 x 459,
    // which holds the 689 x 457 chart and a list ending at 696 + 185 = 881.
    resize(settings.outerSize - windowFrame);
    ui_->Chart1->setGeometry(QRect({0, 0}, settings.chartSize));
    ui_->Chart1->setAccessibleName(settings.chartTitle);
    ui_->Label1->setText(settings.labelCaption);
    ui_->Label1->move(settings.labelPosition);
    ui_->Memo1->setGeometry(QRect(settings.listPosition, QSize(listWidth, settings.listHeight)));
    ui_->Memo1->setReadOnly(settings.listReadOnly);
    qtdisplay::fitLabelsToText(*this);
    hideOnClose(*this);
    // Needs the widgets that setupUi made; controls(), menu() and chartParts() may be called only
    // once this is set.
    displays_ = std::make_unique<Displays>(*ui_, settings);
}

// Defined here because unique_ptr can delete the form and Displays only where both types are
// complete.
ChartWindow::~ChartWindow() = default;

ChartWindowControls& ChartWindow::controls() { return displays_->controls; }
QCustomPlot& ChartWindow::chart() { return *ui_->Chart1; }
qtdisplay::ChartMenu& ChartWindow::menu() { return displays_->Chart1.menu; }
const qtdisplay::ChartParts& ChartWindow::chartParts() const { return displays_->Chart1; }

void offerSectionFile(ChartWindow& amplitude, ChartWindow& phase, const std::vector<std::string>& comments)
{
    // The comments are captured by copy, since callers pass temporaries; the windows by reference,
    // so both must outlive the menus' use of this source. Graphs and mode lines are read at each
    // call, not when the menu is set up.
    const qtdisplay::SweepSource sweep = [&amplitude, &phase, comments] {
        return qtdisplay::Sweep{amplitude.chartParts().graph, phase.chartParts().graph, comments,
                                amplitude.chartParts().marks.line()};
    };
    for (ChartWindow* window : {&amplitude, &phase}) window->menu().offerTouchstone(sweep);
}

// The row is the form's number less 2, so reordering the table would swap the windows' looks.
TForm2::TForm2() : ChartWindow(chartWindows[0]) {}
TForm3::TForm3() : ChartWindow(chartWindows[1]) {}
TForm4::TForm4() : ChartWindow(chartWindows[2]) {}
TForm5::TForm5() : ChartWindow(chartWindows[3]) {}

} // namespace coaxrect
