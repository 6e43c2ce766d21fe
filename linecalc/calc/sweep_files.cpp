#include "linecalc/calc/sweep_files.hpp"

#include "common/chart_point.hpp"
#include "common/csv_export.hpp"
#include "common/lines/quantity_entry.hpp"
#include "common/number_display.hpp"
#include "common/touchstone_export.hpp"

#include <cmath>
#include <string_view>

namespace linecalc {

namespace {

std::string jsonNumbers(const std::vector<double>& values)
{
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i > 0 ? ", " : "") + (std::isnan(values[i]) ? std::string("null") : common::lines::exactText(values[i]));
    return text + "]";
}

// Mode names are letters, digits, "," and "/": nothing JSON escapes.
std::string jsonText(const std::string& text) { return "\"" + text + "\""; }

} // namespace

std::string sweepCsv(const LineSweep& sweep, char decimalSeparator)
{
    const common::CsvWriter csv(decimalSeparator);
    std::vector<std::string> header = {"Частота (Гц)"};
    for (const SweepCurve& curve : sweep.curves) {
        header.push_back(curve.name + ": Затухание (дБ/м)");
        header.push_back(curve.name + ": Сопротивление волны (Ом)");
    }
    std::string text;
    const auto append = [&](const std::vector<std::string>& fields) {
        const std::vector<std::string_view> views(fields.begin(), fields.end());
        csv.appendRow(text, views);
    };
    append(header);
    const auto number = [decimalSeparator](double value) {
        return std::isnan(value) ? std::string() : common::formatNumber(value, decimalSeparator);
    };
    for (std::size_t i = 0; i < sweep.frequencies.size(); ++i) {
        std::vector<std::string> row = {number(sweep.frequencies[i])};
        for (const SweepCurve& curve : sweep.curves) {
            row.push_back(number(curve.lossDb[i]));
            row.push_back(number(curve.impedance[i]));
        }
        append(row);
    }
    return text;
}

std::string sweepJson(const LineSweep& sweep)
{
    std::string text = "{\"frequency_hz\": " + jsonNumbers(sweep.frequencies) + ", \"waves\": [";
    for (std::size_t i = 0; i < sweep.curves.size(); ++i) {
        const SweepCurve& curve = sweep.curves[i];
        text += (i > 0 ? ", " : "") + std::string("{\"mode\": ") + jsonText(curve.name) +
                ", \"loss_db_per_m\": " + jsonNumbers(curve.lossDb) + ", \"impedance_ohm\": " +
                jsonNumbers(curve.impedance) + "}";
    }
    return text + "]}\n";
}

std::string sectionTouchstone(const LineSweep& sweep, const std::string& line)
{
    const double length = sweep.sectionLength;
    std::vector<common::ChartPoint> amplitude;
    std::vector<common::ChartPoint> phase;
    if (!sweep.curves.empty()) {
        const SweepCurve& fundamental = sweep.curves.front();
        for (std::size_t i = 0; i < sweep.frequencies.size(); ++i) {
            const double f = sweep.frequencies[i];
            amplitude.push_back({f, fundamental.transmission[i]});
            phase.push_back({f, fundamental.phaseConstant[i] * length});
        }
    }
    const std::string wave = sweep.curves.empty() ? std::string() : sweep.curves.front().name;
    const std::string comments[] = {"linecalc", line,
                                    "S21 = exp(-gamma L) of " + wave + ", L = " + common::lines::exactText(length) +
                                        " m, matched at both ends"};
    return common::touchstoneText({amplitude, phase}, comments);
}

} // namespace linecalc
