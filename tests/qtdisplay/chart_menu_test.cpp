/*
 * Drives the right-click menus of two charts, an amplitude and a phase curve of one sweep, and
 * checks the files, clipboard pictures, message boxes and axis ranges that result. A fixture draws
 * the curves and gives each test a fresh folder and cleared settings. A test then stages an answer
 * to the save dialog, chooses a menu item by its text, and compares what was written with text
 * from the export functions or with the plot library's own output. The staged answer must exist
 * before the item is chosen. The decimal separator, the settings, the clipboard and the
 * environment outlive a single test, so tests that depend on them set, clear or restore them.
 */
#include "qtdisplay/chart_menu.hpp"

#include "common/chart_point.hpp"
#include "common/csv_export.hpp"
#include "common/decimal_separator.hpp"
#include "common/touchstone_export.hpp"
#include "qtdisplay/chart_series.hpp"
#include "qtdisplay/chart_setup.hpp"
#include "support/chart_menu_driver.hpp"
#include "support/full_file_system.hpp"
#include "support/scoped_environment.hpp"

#include <qcustomplot.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Qt::Literals::StringLiterals;
using common::ChartPoint;
using testsupport::choose;
using testsupport::rightClick;
using testsupport::SaveDialogAnswer;

// Items are found and compared by these exact texts, the one-character ellipsis included. The case
// tables further down spell them out again as UTF-8 literals, so a changed label has to be changed
// there too.
const QString savePicture = u"Сохранить рисунок…"_s;
const QString copyPicture = u"Копировать рисунок"_s;
const QString saveData = u"Сохранить данные…"_s;
const QString saveTouchstone = u"Сохранить как Touchstone…"_s;
const QString showAll = u"Показать все точки"_s;

// Eleven points a gigahertz apart from 10 GHz, the value stepping from the first.
std::vector<ChartPoint> sweep(double first, double step)
{
    // The bound is inclusive: sweep(0.5, 0.01) runs from (10 GHz, 0.5) to (20 GHz, 0.6).
    std::vector<ChartPoint> points;
    for (int i = 0; i <= 10; ++i) points.push_back({1e10 + i * 1e9, first + i * step});
    return points;
}

// The ends of this sweep are the ranges expected when all points are shown: 1e10 to 2e10 across,
// 0.5 to 0.6 up.
const std::vector<ChartPoint> amplitudePoints = sweep(0.5, 0.01);
const std::vector<ChartPoint> phasePoints = sweep(3, -0.25);
// The second comment also serves as the file name offered for Touchstone, "Линия.s2p".
const std::vector<std::string> sweepComments = {"test", "Линия"};

// The value column decides the third text, which is the file name the dialogs offer: "K" gives
// "АЧХ", any other column "ФЧХ".
qtdisplay::ChartLook lookWithValue(const QString& valueColumn)
{
    return {.title = {"K", Qt::AlignLeft, QFont()}, .foot = {}, .background = Qt::white, .line = QPen(Qt::red),
            .columns = {u"Частота (Гц)"_s, valueColumn, valueColumn == u"K"_s ? u"АЧХ"_s : u"ФЧХ"_s}};
}

// A file that can't be opened and an empty one both give an empty array, so a test must compare
// with something non-empty or check for emptiness itself.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a chart displays, taken before an action and compared after it.
struct Shown {
    std::vector<std::pair<double, double>> points;
    QCPRange x;
    QCPRange y;
    // Compares points and ranges exactly, with no tolerance: it suits actions that must leave the
    // chart untouched, not ones that recompute a range.
    bool operator==(const Shown&) const = default;
};

// The two charts of one sweep, 400 by 300 and shown, with a folder to save into.
class ChartMenuTest : public ::testing::Test {
protected:
    ChartMenuTest()
    {
        // Nothing remembered from an earlier test.
        QSettings().clear();
        // The curves are drawn before the charts are shown and replotted, so the first picture of
        // each already holds its points.
        draw(amplitudeSeries, amplitudePoints);
        draw(phaseSeries, phasePoints);
        for (QCustomPlot* chart : {&amplitude, &phase}) {
            chart->resize(400, 300);
            chart->show();
            chart->replot();
        }
    }

    // The separator is global to the process and DataTest sets it to a comma; without this, later
    // tests would write their numbers differently.
    ~ChartMenuTest() override { common::setDecimalSeparator('.'); }

    // Replaces the curve's points rather than adding to them, so a test can redraw a series with
    // data of its own. The flush comes last, so that no update is left pending when the test goes
    // on.
    static void draw(qtdisplay::ChartSeries& series, const std::vector<ChartPoint>& points)
    {
        series.clear();
        for (const ChartPoint& p : points) series.addPoint(p.x, p.y);
        qtdisplay::flushPendingUpdates();
    }

    // Gives both menus the same source of the two curves, which is why either chart can save the
    // whole sweep. Until this is called the menus have no Touchstone item, so a test that chooses
    // it must call this first.
    void pair()
    {
        const qtdisplay::SweepSource sweep = [this] {
            return qtdisplay::Sweep{amplitudeParts.graph, phaseParts.graph, sweepComments};
        };
        // The source captures this fixture and hands out its graphs, so it must not be called once
        // the fixture is gone.
        amplitudeParts.menu.offerTouchstone(sweep);
        phaseParts.menu.offerTouchstone(sweep);
    }

    // Reads the first curve alone. The cast to a reference throws std::bad_cast if that graph is
    // of another class, which fails the test rather than comparing nothing.
    static Shown shown(QCustomPlot& chart)
    {
        Shown what{{}, chart.xAxis->range(), chart.yAxis->range()};
        for (const ChartPoint& p : dynamic_cast<const qtdisplay::RepeatCountingGraph&>(*chart.graph(0)).points())
            what.points.emplace_back(p.x, p.y);
        return what;
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    // Names of plain files, sorted; folders made by a test are not listed.
    QStringList saved() const { return QDir(folder.path()).entryList(QDir::Files); }

    // The order of these members matters: the parts are set up on the plots and the series on the
    // parts' graphs, so each must be declared after what it uses. Destruction runs the other way
    // round.
    QTemporaryDir folder;
    QCustomPlot amplitude;
    QCustomPlot phase;
    qtdisplay::ChartParts amplitudeParts = qtdisplay::setUpChart(amplitude, lookWithValue(u"K"_s));
    qtdisplay::ChartParts phaseParts = qtdisplay::setUpChart(phase, lookWithValue(u"Фаза (рад)"_s));
    qtdisplay::ChartSeries amplitudeSeries{amplitudeParts.graph};
    qtdisplay::ChartSeries phaseSeries{phaseParts.graph};
};

// The menu is opened once before pairing and once on each chart after it: the Touchstone item must
// appear in its place between the data and the last item, not at the end.
TEST_F(ChartMenuTest, OffersItsItemsInOrderAndTouchstoneOnlyOnceOffered)
{
    QMenu* menu = rightClick(amplitude);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(testsupport::itemsOf(*menu), QStringList({savePicture, copyPicture, saveData, showAll}));
    menu->hide();

    pair();
    for (QCustomPlot* chart : {&amplitude, &phase}) {
        menu = rightClick(*chart);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(testsupport::itemsOf(*menu),
                  QStringList({savePicture, copyPicture, saveData, saveTouchstone, showAll}));
        menu->hide();
    }
}

// The mouse's way with the right button held, as offsets from the press, and
// what it does: open the menu at the release, or move the curve right by as
// many pixels as the release lies right of the press.
struct RightButtonCase {
    const char* name;
    std::vector<QPoint> moves;
    bool opensMenu;
    int movedRight;
};

// Makes a failure print the case's name instead of the raw bytes of the struct.
void PrintTo(const RightButtonCase& c, std::ostream* out) { *out << c.name; }

class RightButtonTest : public ChartMenuTest, public ::testing::WithParamInterface<RightButtonCase> {};

TEST_P(RightButtonTest, ClickOpensTheMenuDragMovesTheCurve)
{
    // The cases are drawn for a drag distance of the usual few pixels.
    ASSERT_GT(QApplication::startDragDistance(), 4);
    // The shaken case strays at most 3 + 1 = 4 pixels from the press, which must stay under the
    // drag distance; the first move of the dragged cases is 30 pixels, which must exceed it.
    ASSERT_LT(QApplication::startDragDistance(), 30);
    const Shown before = shown(amplitude);
    QMenu* menu = rightClick(amplitude, GetParam().moves);
    EXPECT_EQ(menu != nullptr, GetParam().opensMenu);
    if (menu) menu->hide();

    const QCPAxis& x = *amplitude.xAxis;
    const double pressedAt = amplitude.rect().center().x();
    // The width of the move in axis units, as the difference of two pixels' coordinates. On a
    // linear axis it depends on the scale alone, so it can be taken after the drag.
    const double moved = x.pixelToCoord(pressedAt + GetParam().movedRight) - x.pixelToCoord(pressedAt);
    // A curve moved right means a range moved down by the same amount. For 60 pixels both ends
    // drop by what 60 pixels span, and the size stays.
    EXPECT_NEAR(x.range().lower, before.x.lower - moved, before.x.size() * 1e-9);
    EXPECT_NEAR(x.range().size(), before.x.size(), before.x.size() * 1e-9);
    // The drags have no vertical part, and the shaken case is no drag, so the vertical range must
    // be exactly as before.
    EXPECT_EQ(amplitude.yAxis->range(), before.y);
}

// The last case ends where it began, so nothing has moved, yet the menu must stay closed: what
// counts is how far the mouse went on the way, not where it was released.
INSTANTIATE_TEST_SUITE_P(Ways, RightButtonTest,
                         ::testing::Values(RightButtonCase{"Still", {}, true, 0},
                                           RightButtonCase{"ShakenWithinAFewPixels", {{2, 1}, {3, -1}}, true, 0},
                                           RightButtonCase{"Dragged", {{30, 0}, {60, 0}}, false, 60},
                                           RightButtonCase{"DraggedBackToThePress", {{60, 0}, {0, 0}}, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The filter picked in the dialog and the name typed, the file saved and its kind.
struct PictureCase {
    const char* name;
    const char* filter;
    const char* typed;
    const char* saved;
    bool png;
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

class PictureTest : public ChartMenuTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureTest, SavesTheChartAsShownInTheKindNamed)
{
    const SaveDialogAnswer answer(path(GetParam().typed), GetParam().filter);
    // The result of choose holds the message box that came up, if one did; false here means the
    // save went through without a question or an error.
    EXPECT_FALSE(choose(amplitude, savePicture));
    ASSERT_EQ(answer.questions().size(), 1u);
    EXPECT_EQ(answer.questions().front().filters, "PNG (*.png);;PDF (*.pdf)");
    // The whole listing is compared, so a second file left beside the picture would fail too.
    ASSERT_EQ(saved(), QStringList{GetParam().saved});

    const QByteArray bytes = contentsOf(path(GetParam().saved));
    if (!GetParam().png) {
        EXPECT_TRUE(bytes.startsWith("%PDF-"));
        return;
    }
    QImage image;
    ASSERT_TRUE(image.loadFromData(bytes, "PNG"));
    EXPECT_EQ(image.size(), amplitude.size());
    // The red curve is in it, not a blank of the right size.
    bool curveDrawn = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The pen is pure red. The limits leave room for smoothed edges, while white fails on
            // green and blue and black fails on red.
            const QColor c = image.pixelColor(x, y);
            curveDrawn = curveDrawn || (c.red() > 200 && c.green() < 100 && c.blue() < 100);
        }
    EXPECT_TRUE(curveDrawn);
}

// A typed suffix of a known kind beats the filter and keeps its capitals. An unknown one counts as
// part of the name, so "chart.v2" becomes "chart.v2.png" and not "chart.png".
INSTANTIATE_TEST_SUITE_P(
    Kinds, PictureTest,
    ::testing::Values(PictureCase{"PngByItsFilter", "PNG (*.png)", "chart", "chart.png", true},
                      PictureCase{"PdfByItsFilter", "PDF (*.pdf)", "chart", "chart.pdf", false},
                      PictureCase{"TypedSuffixOverTheFilter", "PNG (*.png)", "chart.PDF", "chart.PDF", false},
                      PictureCase{"OtherSuffixGetsTheFilters", "PNG (*.png)", "chart.v2", "chart.v2.png", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The end of a PNG file: its last chunk, IEND, with no data and its CRC.
bool endsAsAPng(const QByteArray& bytes) { return bytes.endsWith(QByteArray::fromHex("0000000049454e44ae426082")); }

// A PDF reader starts at the end: "%%EOF", and before it "startxref" with the
// offset of the cross-reference table, which the trailer follows.
bool endsAsAPdf(const QByteArray& bytes)
{
    // Trimmed first, because a line break may follow the marker.
    if (!bytes.trimmed().endsWith("%%EOF")) return false;
    const qsizetype start = bytes.lastIndexOf("startxref");
    bool isNumber = false;
    // The 9 is the length of "startxref"; the offset is the first line after it. With no such word
    // start is -1 and the number means nothing, which the test of start below catches.
    const qsizetype table = bytes.mid(start + 9).trimmed().split('\n').front().trimmed().toLongLong(&isNumber);
    // The offset has to lead to the table itself, so a file with bytes lost from its middle fails
    // even when its end is intact.
    return start > 0 && isNumber && bytes.mid(table).startsWith("xref") && bytes.indexOf("trailer", table) > table;
}

// What a picture file holds but the moment it was made.
QByteArray withoutCreationDate(QByteArray bytes)
{
    // Cuts from the key to the closing bracket of its value. A PNG has no such key and comes back
    // unchanged, so both kinds can go through the same comparison.
    const qsizetype date = bytes.indexOf("/CreationDate (");
    return date < 0 ? bytes : bytes.remove(date, bytes.indexOf(')', date) + 1 - date);
}

// A kind of picture, with QCustomPlot's own way to save it.
struct DrawingCase {
    const char* name;
    const char* filter;
    const char* saved;
    // A plain function pointer, so the lambdas given for it can't capture anything.
    bool (*drawnByQCustomPlot)(QCustomPlot& chart, const QString& path);
};

void PrintTo(const DrawingCase& c, std::ostream* out) { *out << c.name; }

class DrawingTest : public ChartMenuTest, public ::testing::WithParamInterface<DrawingCase> {};

TEST_P(DrawingTest, DrawsThePictureQCustomPlotsOwnSaveDraws)
{
    // The panel colour the programs give their charts: on a white one savePdf
    // leaves the page unpainted, where the chart's own drawing paints it white.
    amplitude.setBackground(QBrush(QColor(0xf0, 0xf0, 0xf0)));
    amplitude.replot();
    // The library's own picture is saved first, from the same chart in the same state. Its file
    // has no suffix, so it can't be taken for the one the menu writes.
    ASSERT_TRUE(GetParam().drawnByQCustomPlot(amplitude, path("theirs")));
    const SaveDialogAnswer answer(path("ours"), GetParam().filter);
    EXPECT_FALSE(choose(amplitude, savePicture));
    const QByteArray ours = contentsOf(path(GetParam().saved));
    ASSERT_FALSE(ours.isEmpty());
    // Byte for byte apart from the date, which could differ if the clock ticks between the two
    // saves.
    EXPECT_EQ(withoutCreationDate(ours), withoutCreationDate(contentsOf(path("theirs"))));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DrawingTest,
    ::testing::Values(
        DrawingCase{"Png", "PNG (*.png)", "ours.png", [](QCustomPlot& chart, const QString& path) { return chart.savePng(path); }},
        DrawingCase{"Pdf", "PDF (*.pdf)", "ours.pdf", [](QCustomPlot& chart, const QString& path) { return chart.savePdf(path); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The charts, with the temporary folder on a file system filled up to the bytes left free.
class FullTemporaryFolderTest : public ChartMenuTest {
protected:
    // The base class is built before these members, so the folder to save into is made while
    // TMPDIR still has its usual value. Only temporary files made later meet the full file system.
    explicit FullTemporaryFolderTest(std::size_t freeBytes = 0) : full(freeBytes) {}

    void SetUp() override
    {
        // Where the small file system can't be made the test is skipped with the reason, not
        // failed. This is done in SetUp because a skip there keeps the test body from running.
        if (!full.reasonNotMade().empty()) GTEST_SKIP() << "no full temporary folder: " << full.reasonNotMade();
    }

    // Declared before the variable below, whose value is this file system's path.
    const testsupport::FullFileSystem full;
    const testsupport::ScopedEnvironment temporary{"TMPDIR", QFile::encodeName(full.path())};
};

TEST_F(FullTemporaryFolderTest, CopiesThePicture)
{
    // Emptied first, so a picture of the same size left by an earlier test can't pass for this
    // one.
    QApplication::clipboard()->clear();
    EXPECT_FALSE(choose(amplitude, copyPicture));
    EXPECT_EQ(QApplication::clipboard()->image().size(), amplitude.size());
}

// The bytes left free in the temporary folder, none or one page of the memory
// disk (less than any picture of a chart, whatever fonts draw its labels), and
// the picture saved over one there.
struct FullTemporaryFolderCase {
    const char* name;
    std::size_t freeBytes;
    const char* file;
    bool (*whole)(const QByteArray& bytes);
};

void PrintTo(const FullTemporaryFolderCase& c, std::ostream* out) { *out << c.name; }

class FullTemporaryFolderSaveTest : public FullTemporaryFolderTest,
                                    public ::testing::WithParamInterface<FullTemporaryFolderCase> {
protected:
    // The parameter is already set when gtest constructs the fixture, so it can be passed on to
    // the base here.
    FullTemporaryFolderSaveTest() : FullTemporaryFolderTest(GetParam().freeBytes) {}
};

TEST_P(FullTemporaryFolderSaveTest, SavesAWholePictureOverTheOldOne)
{
    // An old file of three bytes is put in place first. If the save gave up and left it there, its
    // content would fail the check of the picture's end.
    const QString written = path(GetParam().file);
    QFile old(written);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    const SaveDialogAnswer answer(written);
    // Yes answers the question about replacing the file.
    const auto box = choose(amplitude, savePicture, QMessageBox::Yes);
    // The question was the last box: no error followed it.
    ASSERT_TRUE(box);
    EXPECT_EQ(box->icon, QMessageBox::Question) << box->text.toStdString();
    const QByteArray bytes = contentsOf(written);
    // Larger than the room left, or the test would show nothing.
    EXPECT_GT(std::size_t(bytes.size()), GetParam().freeBytes);
    EXPECT_TRUE(GetParam().whole(bytes)) << bytes.size() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, FullTemporaryFolderSaveTest,
    ::testing::Values(FullTemporaryFolderCase{"PngWithNothingFree", 0, "chart.png", endsAsAPng},
                      FullTemporaryFolderCase{"PdfWithNothingFree", 0, "chart.pdf", endsAsAPdf},
                      FullTemporaryFolderCase{"PngWith4KiBFree", 4 * 1024, "chart.png", endsAsAPng},
                      FullTemporaryFolderCase{"PdfWith4KiBFree", 4 * 1024, "chart.pdf", endsAsAPdf}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChartMenuTest, CopyPutsThePictureOfTheChartOnTheClipboard)
{
    QApplication::clipboard()->clear();
    EXPECT_FALSE(choose(amplitude, copyPicture));
    EXPECT_EQ(QApplication::clipboard()->image().size(), amplitude.size());
}

class DataTest : public ChartMenuTest, public ::testing::WithParamInterface<char> {};

TEST_P(DataTest, SavesThePointsAsCsvWithTheDecimalSeparatorOfTheSettings)
{
    // Set before the item is chosen. The expected text is built with the same separator passed
    // explicitly, so it does not depend on the global setting.
    common::setDecimalSeparator(GetParam());
    const SaveDialogAnswer answer(path("data"));
    EXPECT_FALSE(choose(phase, saveData));
    ASSERT_EQ(answer.questions().size(), 1u);
    EXPECT_EQ(answer.questions().front().filters, "CSV (*.csv)");
    const std::string csv = common::csvText({"Частота (Гц)", "Фаза (рад)"}, phasePoints, GetParam());
    // The file is the exported text behind a UTF-8 byte order mark, which csvText does not add
    // itself.
    EXPECT_EQ(contentsOf(path("data.csv")), "\xEF\xBB\xBF" + QByteArray::fromStdString(csv));
}

// Names of tests may hold only letters, digits and underscores, so the two signs are spelled out.
INSTANTIATE_TEST_SUITE_P(Separators, DataTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "FullStop" : "Comma"; });

// The chart of three waves' curves on the same frequencies, each named in the
// header of its column.
TEST_F(ChartMenuTest, SavesEveryCurveOfTheChartSideBySide)
{
    // The three curves share their frequencies, so one frequency column serves them and each adds
    // one column of values.
    const std::vector<ChartPoint> te20 = sweep(0.25, 0.5), te01 = sweep(-1, 0.125);
    amplitude.graph(0)->setName(u"TE10"_s);
    for (const auto& [name, points] : {std::pair{u"TE20"_s, te20}, std::pair{u"TE01"_s, te01}}) {
        QCPGraph* curve = amplitude.addGraph();
        curve->setName(name);
        for (const ChartPoint& p : points) curve->addData(p.x, p.y);
    }
    const SaveDialogAnswer answer(path("waves"));
    EXPECT_FALSE(choose(amplitude, saveData));
    const QByteArray saved = contentsOf(path("waves.csv"));
    EXPECT_TRUE(saved.startsWith("\xEF\xBB\xBF" "Частота (Гц),TE10: K,TE20: K,TE01: K\r\n")) << saved.left(100).toStdString();
    const common::CsvCurve curves[] = {{"TE10", amplitudePoints}, {"TE20", te20}, {"TE01", te01}};
    const std::string csv = common::curvesCsvText({"Частота (Гц)", "K"}, curves, '.');
    EXPECT_EQ(saved, "\xEF\xBB\xBF" + QByteArray::fromStdString(csv));
    // One header line and eleven rows, each ended by a line break, the last included.
    EXPECT_EQ(saved.count('\n'), 12);
}

TEST_F(ChartMenuTest, BothChartsOfASweepSaveTheSameTouchstoneFile)
{
    pair();
    const std::pair<QCustomPlot*, const char*> saves[] = {{&amplitude, "from-k"}, {&phase, "from-phase"}};
    for (auto [chart, name] : saves) {
        // A new answer for each chart, so the count of questions starts again from none.
        const SaveDialogAnswer answer(path(name));
        EXPECT_FALSE(choose(*chart, saveTouchstone)) << name;
        ASSERT_EQ(answer.questions().size(), 1u);
        EXPECT_EQ(answer.questions().front().filters, "Touchstone (*.s2p)");
    }
    // One text is expected for both files: the amplitude goes first whichever chart was used to
    // save.
    const std::string expected = common::touchstoneText({amplitudePoints, phasePoints}, sweepComments);
    EXPECT_EQ(contentsOf(path("from-k.s2p")), QByteArray::fromStdString(expected));
    EXPECT_EQ(contentsOf(path("from-phase.s2p")), QByteArray::fromStdString(expected));
}

TEST_F(ChartMenuTest, TouchstoneRefusalIsShownBeforeAnyDialog)
{
    std::vector<ChartPoint> twoPhasesAtOneFrequency = phasePoints;
    // Put right after the first point, so the frequencies stay in order and 10 GHz has two phases,
    // 3 and 2.5.
    twoPhasesAtOneFrequency.insert(twoPhasesAtOneFrequency.begin() + 1, {1e10, 2.5});
    draw(phaseSeries, twoPhasesAtOneFrequency);
    pair();
    const SaveDialogAnswer answer(path("sweep"));
    const auto box = choose(amplitude, saveTouchstone);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, u"В файле Touchstone на одну частоту приходится одно значение: на графике их несколько."_s);
    EXPECT_EQ(box->icon, QMessageBox::Critical);
    // The data is checked before a name is asked for, so the user is not made to pick a file that
    // can't be written.
    EXPECT_TRUE(answer.questions().empty());
    EXPECT_TRUE(saved().isEmpty());
}

TEST_F(ChartMenuTest, CancelledDialogWritesNothing)
{
    pair();
    // An empty name stands for a dialog the user cancelled.
    const SaveDialogAnswer answer("");
    for (const QString& item : {savePicture, saveData, saveTouchstone})
        EXPECT_FALSE(choose(amplitude, item)) << item.toStdString();
    // Each item did get as far as its dialog; otherwise the empty folder would prove nothing.
    EXPECT_EQ(answer.questions().size(), 3u);
    EXPECT_TRUE(saved().isEmpty());
}

// A file the system will not write: in a folder that does not exist, or in
// /proc, where no file can be made even by root.
struct UnwritableCase {
    const char* item;
    const char* typed;
};

void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.typed; }

class UnwritableTest : public ChartMenuTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableTest, ShowsTheSystemsReasonAndLeavesTheChartAsItWas)
{
    pair();
    // A range other than the full one, so that a failed save which reset the view would be
    // noticed.
    amplitude.xAxis->setRange(1.2e10, 1.3e10);
    const Shown before = shown(amplitude);
    const QString typed = GetParam().typed;
    const SaveDialogAnswer answer(typed);
    const auto box = choose(amplitude, QString::fromUtf8(GetParam().item));
    ASSERT_TRUE(box);
    const QString start = u"Не удалось записать файл «"_s + typed;
    EXPECT_TRUE(box->text.startsWith(start)) << box->text.toStdString();
    // The reason follows the name, in Russian: "«…»: Нет такого файла или каталога." or the like.
    const qsizetype reasonAt = box->text.indexOf(u"»: "_s, start.size());
    ASSERT_GT(reasonAt, 0) << box->text.toStdString();
    // The mark searched for is three characters long: the closing quote, the colon and the space.
    const QString reason = box->text.mid(reasonAt + 3);
    EXPECT_GT(reason.size(), 4) << box->text.toStdString();
    // A Latin letter would mean an untranslated system message. Just the reason is searched, since
    // the path before it is in Latin letters.
    EXPECT_FALSE(reason.contains(QRegularExpression(u"[A-Za-z]"_s))) << box->text.toStdString();
    EXPECT_EQ(box->icon, QMessageBox::Critical);
    EXPECT_TRUE(shown(amplitude) == before);
    EXPECT_FALSE(QFile::exists(typed)) << typed.toStdString();
    // A failed save leaves the next dialog where it was.
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, UnwritableTest,
                         ::testing::Values(UnwritableCase{"Сохранить рисунок…", "/no-such-folder/chart.png"},
                                           UnwritableCase{"Сохранить данные…", "/no-such-folder/data.csv"},
                                           UnwritableCase{"Сохранить как Touchstone…", "/proc/sweep.s2p"},
                                           UnwritableCase{"Сохранить рисунок…", "/proc/chart.pdf"}));

// A name as typed and the file it becomes: the question is asked about that
// file, for every kind of file.
struct ReplaceCase {
    const char* item;
    const char* typed;
    const char* written;
    const char* caption;
};

void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.typed; }

class ReplaceTest : public ChartMenuTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceTest, AFileThereIsReplacedOnlyWhenTheUserSaysYes)
{
    pair();
    const QString written = path(GetParam().written);
    QFile old(written);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    // No has to come first: it leaves the old file in place, so the question comes up again for
    // Yes.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        const SaveDialogAnswer dialog(path(GetParam().typed));
        const auto box = choose(amplitude, QString::fromUtf8(GetParam().item), answer);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->title, QString::fromUtf8(GetParam().caption));
        EXPECT_EQ(box->text, u"Файл «%1» уже существует. Заменить его?"_s.arg(written));
        EXPECT_EQ(box->icon, QMessageBox::Question);
        EXPECT_EQ(box->buttons, QMessageBox::Yes | QMessageBox::No);
        // Both sides are truth values: the old content must remain after No and must be gone after
        // Yes.
        EXPECT_EQ(contentsOf(written) == "old", answer == QMessageBox::No);
        EXPECT_EQ(saved(), QStringList{GetParam().written});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReplaceTest,
    ::testing::Values(ReplaceCase{"Сохранить рисунок…", "c_noext", "c_noext.png", "Сохранить рисунок"},
                      ReplaceCase{"Сохранить рисунок…", "c.v2", "c.v2.png", "Сохранить рисунок"},
                      ReplaceCase{"Сохранить рисунок…", "typed.pdf", "typed.pdf", "Сохранить рисунок"},
                      ReplaceCase{"Сохранить данные…", "data", "data.csv", "Сохранить данные"},
                      ReplaceCase{"Сохранить как Touchstone…", "sweep", "sweep.s2p", "Сохранить как Touchstone"}));

// Where each dialog opens: the folder and the name offered.
QString startOfDialog(QCustomPlot& chart, const QString& item)
{
    // The dialog is cancelled, so asking where it opens neither writes a file nor changes the
    // remembered folder. With no dialog at all the result is an empty string.
    const SaveDialogAnswer answer("");
    EXPECT_FALSE(choose(chart, item)) << item.toStdString();
    return answer.questions().empty() ? QString() : answer.questions().front().start;
}

TEST_F(ChartMenuTest, WithNothingRememberedTheDialogOpensInTheDocumentsFolderElseAtHome)
{
    // A home of the test's own, with no folders of its own named in a configuration.
    const testsupport::ScopedEnvironment home("HOME", folder.path().toUtf8());
    const testsupport::ScopedEnvironment noConfiguration("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(startOfDialog(amplitude, savePicture), path(u"АЧХ.png"_s));
    // The first dialog opened at home because this folder was not there yet. The second must find
    // it, and nothing was remembered in between.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"Documents"_s));
    EXPECT_EQ(startOfDialog(phase, saveData), path(u"Documents/ФЧХ.csv"_s));
}

TEST_F(ChartMenuTest, EachDialogOpensInTheFolderOfTheLastSaveWithTheChartsName)
{
    pair();
    const QString elsewhere = path(u"elsewhere"_s);
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    {
        // One save of data is enough: the folder is shared by the kinds of file and by both
        // charts, while the name is offered anew each time and "first" is not kept.
        const SaveDialogAnswer answer(elsewhere + u"/first"_s);
        EXPECT_FALSE(choose(amplitude, saveData));
    }
    const QString expected[][2] = {
        {savePicture, u"АЧХ.png"_s}, {saveData, u"АЧХ.csv"_s}, {saveTouchstone, u"Линия.s2p"_s}};
    for (const auto& [item, name] : expected) EXPECT_EQ(startOfDialog(amplitude, item), elsewhere + '/' + name);
    EXPECT_EQ(startOfDialog(phase, savePicture), elsewhere + u"/ФЧХ.png"_s);

    // Kept in the settings file for the next run, and nothing else is.
    QSettings settings;
    // Settings may still be held in memory; this writes them out before the file is read directly.
    settings.sync();
    QFile file(settings.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << settings.fileName().toStdString();
    EXPECT_EQ(QString::fromUtf8(file.readAll()), u"[General]\nlastSaveFolder="_s + elsewhere + '\n');
}

// The dialog a user meets: Qt's own, in Russian, at the offered file.
struct ShownDialog {
    QString directory;
    QStringList selected;
    QStringList labels;
    QStringList buttons;
};

// Runs the action and notes what the file dialog shows, then dismisses it. The result is empty if
// no file dialog appeared. The texts are copied, because the dialog may be gone once the action
// returns.
std::optional<ShownDialog> fileDialogShownBy(const std::function<void()>& action)
{
    std::optional<ShownDialog> shown;
    testsupport::answerModalWindows(action, [&](QWidget& window) {
        auto* dialog = qobject_cast<QFileDialog*>(&window);
        // Other modal windows are passed over.
        if (!dialog) return;
        shown = ShownDialog{dialog->directory().path(), dialog->selectedFiles(), {}, {}};
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty()) shown->labels << label->text();
        for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
            shown->buttons << button->text();
        // Rejecting ends the dialog, so the action returns and saves nothing.
        dialog->reject();
    });
    return shown;
}

TEST_F(ChartMenuTest, QtsOwnDialogSpeaksRussianAndOpensAtTheOfferedFile)
{
    {
        // This save makes the test's folder the remembered one. The block ends the prepared answer
        // before the real dialog is opened.
        const SaveDialogAnswer answer(path(u"first"_s));
        EXPECT_FALSE(choose(amplitude, saveData));
    }
    const auto dialog = fileDialogShownBy([this] { EXPECT_FALSE(choose(phase, savePicture)); });
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->directory, folder.path());
    EXPECT_EQ(dialog->selected, QStringList{path(u"ФЧХ.png"_s)});
    EXPECT_EQ(dialog->labels, QStringList({u"Перейти к:"_s, u"&Имя файла:"_s, u"Типы файлов:"_s}));
    EXPECT_EQ(dialog->buttons, QStringList({u"&Сохранить"_s, u"Отмена"_s}));
    // Just the first save left a file; the rejected dialog wrote none.
    EXPECT_EQ(saved(), QStringList{u"first.csv"_s});
}

TEST_F(ChartMenuTest, ShowAllPointsDoesWhatTheDoubleClickDoes)
{
    const std::function<void()> ways[] = {
        [this] { EXPECT_FALSE(choose(amplitude, showAll)); },
        [this] { QTest::mouseDClick(&amplitude, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150)); },
    };
    for (const auto& showAllPoints : ways) {
        // Both axes are moved away from the data before each way, so the second can't pass on what
        // the first left behind.
        amplitude.xAxis->setRange(1.2e10, 1.3e10);
        amplitude.yAxis->setRange(0, 0.1);
        showAllPoints();
        // The ranges end exactly at the outermost points, with no margin added.
        EXPECT_DOUBLE_EQ(amplitude.xAxis->range().lower, 1e10);
        EXPECT_DOUBLE_EQ(amplitude.xAxis->range().upper, 2e10);
        EXPECT_DOUBLE_EQ(amplitude.yAxis->range().lower, 0.5);
        EXPECT_DOUBLE_EQ(amplitude.yAxis->range().upper, 0.6);
    }
}

} // namespace
