#include "linecalc/window/tab_setups.hpp"

#include "linecalc/window/synthesis_panels.hpp"

namespace linecalc {

namespace {

CoaxEntries coax(const TabEntries& tab) { return {tab.first, tab.second, tab.material, tab.operation, tab.sizes}; }
RectEntries rect(const TabEntries& tab) { return {tab.first, tab.second, tab.material, tab.operation}; }
CircEntries circ(const TabEntries& tab) { return {tab.first, tab.material, tab.operation}; }

} // namespace

const TabSetup& coaxSetup()
{
    static const CoaxEntries defaults;
    // The empty braces after the results leave modes an empty std::function. Calling it throws
    // std::bad_function_call, so it has to be tested first.
    static const TabSetup setup{
        QString::fromUtf8("Коаксиальная линия"),
        QStringLiteral("coax"),
        LineKind::coaxial,
        Entry::innerRadius,
        Entry::outerRadius,
        {defaults.innerRadius, defaults.outerRadius, defaults.material, defaults.operation},
        [](const TabEntries& tab) { return coaxResults(coax(tab)); },
        {},
        [](const TabEntries& tab) { return coaxSweep(coax(tab)); },
        coaxSynthesis,
    };
    return setup;
}

const TabSetup& rectSetup()
{
    static const RectEntries defaults;
    // The broad wall is first and the narrow one second, the order in which the synthesis panel
    // applies them.
    static const TabSetup setup{
        QString::fromUtf8("Прямоугольный волновод"),
        QStringLiteral("rect"),
        LineKind::waveguide,
        Entry::broadWall,
        Entry::narrowWall,
        {defaults.broadWall, defaults.narrowWall, defaults.material, defaults.operation},
        [](const TabEntries& tab) { return rectResults(rect(tab)); },
        [](const TabEntries& tab, std::size_t count) { return rectModeRows(rect(tab), count); },
        [](const TabEntries& tab) { return rectSweep(rect(tab)); },
        standardGuideSynthesis,
    };
    return setup;
}

const TabSetup& circSetup()
{
    static const CircEntries defaults;
    // With std::nullopt for the second entry, the radius panel's apply also passes no second
    // dimension.
    static const TabSetup setup{
        QString::fromUtf8("Круглый волновод"),
        QStringLiteral("circ"),
        LineKind::waveguide,
        Entry::radius,
        std::nullopt,
        // TypedValue{}, not {}: gcc 12 at -O3 takes the latter's string for uninitialised.
        {defaults.radius, TypedValue{}, defaults.material, defaults.operation},
        [](const TabEntries& tab) { return circResults(circ(tab)); },
        [](const TabEntries& tab, std::size_t count) { return circModeRows(circ(tab), count); },
        [](const TabEntries& tab) { return circSweep(circ(tab)); },
        radiusSynthesis,
    };
    return setup;
}

} // namespace linecalc
