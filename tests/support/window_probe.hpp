#pragma once

// A window as a window test meets it: its controls by their object names,
// what its lists, labels and charts show, and its entries, buttons and menu
// items worked as the user works them.

#include "support/message_box_catcher.hpp"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using Points = std::vector<std::pair<double, double>>;

class WindowProbe {
public:
    explicit WindowProbe(QWidget& window) : window_(window) {}

    // Throws std::runtime_error when the window has no such control.
    template <typename Widget>
    Widget& control(const char* name) const
    {
        auto* widget = window_.findChild<Widget*>(name);
        if (!widget) throw std::runtime_error(std::string("no control ") + name);
        return *widget;
    }

    // A list's lines as the user reads them, its tab chosen and its window shown.
    QStringList lines(const char* memo) const;
    QString caption(const char* label) const;
    // The points of a chart's curve, in the chart's order.
    Points points(const char* chart) const;
    // A text row of a chart: its title is row 0.
    QString chartText(const char* chart, int row) const;

    // Empties the entry and types the text into it key by key.
    void type(const char* edit, const QString& text) const;
    // Clicks the button; the box it showed, if any.
    std::optional<ShownBox> press(const char* button) const;
    // Chooses the menu item; the box it showed, if any.
    std::optional<ShownBox> trigger(const char* action) const;

private:
    QWidget& window_;
};

} // namespace testsupport
