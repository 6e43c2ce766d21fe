// The list display alone, offscreen, in the size and font of a chart
// window's list: 100 000 lines appended and the first paint, against the text
// box the lists were before, filled as it was (one cursor edit per command);
// and a press (the list cleared, then the lines) on a list untouched and on
// one the user has typed into, whose box holds the lines.

#include "qtdisplay/line_list.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int lineCount = 100'000;

const std::vector<std::string>& lines()
{
    static const std::vector<std::string> numbers = [] {
        std::vector<std::string> made;
        for (int i = 0; i < lineCount; ++i) made.push_back(QString::number(0.5 + i * 1.234567e-6, 'g', 15).toStdString());
        return made;
    }();
    return numbers;
}

template <class Box>
void setUp(Box& box)
{
    box.setFont(QFont("Liberation Sans", 8));
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setGeometry(0, 0, 185, 401);
    box.setPlainText("\n");
    box.show();
    QApplication::processEvents();
}

// Fill and first paint: the queued work of the command, then the paint.
void settle(QWidget& box)
{
    QApplication::processEvents();
    box.repaint();
}

// Allocated blocks, the large ones the allocator maps apart included.
std::size_t heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// Times the fill and first paint of each iteration, and the heap the box
// holds for its lines after them; what comes before the fill is not timed.
template <class Box, class Fill>
void measure(benchmark::State& run, Fill fill, void (*before)(Box&) = nullptr)
{
    double seconds = 0;
    std::size_t held = 0;
    for (auto _ : run) {
        Box box;
        setUp(box);
        if (before) before(box);
        const std::size_t before = heapInUse();
        const auto start = std::chrono::steady_clock::now();
        fill(box);
        settle(box);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        held = heapInUse() - before;
    }
    run.counters["us_per_line"] = seconds * 1e6 / double(run.iterations()) / lineCount;
    run.counters["bytes_per_line"] = double(held) / lineCount;
}

void LightList(benchmark::State& run)
{
    measure<qtdisplay::LineList>(run, [](qtdisplay::LineList& list) {
        for (const std::string& line : lines()) list.appendLine(line);
    });
}
BENCHMARK(LightList)->Unit(benchmark::kMillisecond);

void typeAKey(qtdisplay::LineList& list)
{
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&list, &key);
    QApplication::processEvents();
}

void press(qtdisplay::LineList& list)
{
    list.clearLines();
    for (const std::string& line : lines()) list.appendLine(line);
}

void UntouchedPress(benchmark::State& run) { measure<qtdisplay::LineList>(run, press); }
BENCHMARK(UntouchedPress)->Unit(benchmark::kMillisecond);

// The list a press filled before, as every press but a program's first finds it.
void PressAgain(benchmark::State& run) { measure<qtdisplay::LineList>(run, press, press); }
BENCHMARK(PressAgain)->Unit(benchmark::kMillisecond);

// The appends alone, into a list a press filled before, against the floor of the
// same lines copied into one buffer with their starts, in the same loop.
void AppendAgainstBuffer(benchmark::State& run)
{
    qtdisplay::LineList list;
    setUp(list);
    press(list);
    settle(list);
    std::string buffer;
    std::vector<int> starts;
    double listSeconds = 0, bufferSeconds = 0;
    for (auto _ : run) {
        list.clearLines();
        buffer.clear();
        starts.clear();
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& line : lines()) list.appendLine(line);
        const auto middle = std::chrono::steady_clock::now();
        for (const std::string& line : lines()) {
            buffer += line;
            buffer += '\n';
            starts.push_back(int(buffer.size()));
        }
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(buffer.data());
        benchmark::DoNotOptimize(starts.data());
        listSeconds += std::chrono::duration<double>(middle - start).count();
        bufferSeconds += std::chrono::duration<double>(end - middle).count();
        settle(list);
    }
    const double lineTotal = double(run.iterations()) * lineCount;
    run.counters["ns_per_line"] = listSeconds * 1e9 / lineTotal;
    run.counters["buffer_ns_per_line"] = bufferSeconds * 1e9 / lineTotal;
    run.counters["ratio"] = listSeconds / bufferSeconds;
}
BENCHMARK(AppendAgainstBuffer)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void PressAfterATypedKey(benchmark::State& run) { measure<qtdisplay::LineList>(run, press, typeAKey); }
BENCHMARK(PressAfterATypedKey)->Unit(benchmark::kMillisecond);

// Without the clear the typed text stays, and the box takes the lines in one edit.
void AppendAfterATypedKey(benchmark::State& run)
{
    measure<qtdisplay::LineList>(
        run, [](qtdisplay::LineList& list) { for (const std::string& line : lines()) list.appendLine(line); },
        typeAKey);
}
BENCHMARK(AppendAfterATypedKey)->Unit(benchmark::kMillisecond);

void TextBox(benchmark::State& run)
{
    measure<QPlainTextEdit>(run, [](QPlainTextEdit& box) {
        QString text;
        for (const std::string& line : lines()) text += QString::fromStdString(line) + u'\n';
        QTextDocument& document = *box.document();
        document.setUndoRedoEnabled(false);
        QTextCursor edit(&document);
        edit.movePosition(QTextCursor::End);
        edit.insertText(text);
        document.setUndoRedoEnabled(true);
    });
}
BENCHMARK(TextBox)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lines(); // made before any timing
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
