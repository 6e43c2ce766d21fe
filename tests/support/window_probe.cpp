/*
 * Works a window's controls by object name, each found anew through control(), which throws when
 * there is none. Entries and buttons get simulated key and mouse events, while menu items are
 * triggered directly. press and trigger run inside boxShownBy, so a message box they open is
 * answered with OK and does not hold up the test.
 */
#include "support/window_probe.hpp"

#include "qtdisplay/repeat_counting_graph.hpp"
#include "qtdisplay/text_lines.hpp"
#include "support/list_in_view.hpp"

#include <qcustomplot.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace testsupport {

QStringList WindowProbe::lines(const char* memo) const
{
    return qtdisplay::TextLines::linesOf(textInView(control<qtdisplay::LineList>(memo)));
}

QString WindowProbe::caption(const char* label) const { return control<QLabel>(label).text(); }

Points WindowProbe::points(const char* chart) const
{
    // The cast to a reference throws std::bad_cast when the first graph is of another kind.
    const auto& graph = dynamic_cast<const qtdisplay::RepeatCountingGraph&>(*control<QCustomPlot>(chart).graph(0));
    Points shown;
    for (const common::ChartPoint& p : graph.points()) shown.emplace_back(p.x, p.y);
    return shown;
}

QString WindowProbe::chartText(const char* chart, int row) const
{
    // The cast gives null for an empty cell or an element that is not text, and the result is then
    // an empty string.
    auto* text = qobject_cast<QCPTextElement*>(control<QCustomPlot>(chart).plotLayout()->element(row, 0));
    return text ? text->text() : QString();
}

void WindowProbe::type(const char* edit, const QString& text) const
{
    QLineEdit& field = control<QLineEdit>(edit);
    // Typed keys go in at the cursor, so the old text has to be gone first.
    field.clear();
    QTest::keyClicks(&field, text);
}

std::optional<ShownBox> WindowProbe::press(const char* button) const
{
    return boxShownBy([&] { QTest::mouseClick(&control<QPushButton>(button), Qt::LeftButton); });
}

std::optional<ShownBox> WindowProbe::trigger(const char* action) const
{
    return boxShownBy([&] { control<QAction>(action).trigger(); });
}

} // namespace testsupport
