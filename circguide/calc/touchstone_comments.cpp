/*
 * Pairs the text of each entry with its label on the form and returns them as lines, with nothing
 * parsed or checked on the way.
 */
#include "circguide/calc/touchstone_comments.hpp"

#include <utility>

namespace circguide {

std::vector<std::string> touchstoneComments(const std::optional<TypedEntries>& atPress)
{
    std::vector<std::string> lines = {"circguide", "Круглый волновод"};
    if (!atPress) return lines;
    // The pairs refer to the texts in atPress without copying them, and their order is the order
    // of the lines.
    const std::pair<const char*, const std::string&> entries[] = {
        {"Длина отрезка (м)", atPress->length},
        {"Радиус (мм)", atPress->radius},
        {"Амплитуда поля (В/м)", atPress->amplitude},
        {"Материал стенок", atPress->metal},
        {"Длина волны максимальная (м)", atPress->lambdaMax},
        {"Длина волны минимальная (м)", atPress->lambdaMin},
    };
    for (const auto& [name, text] : entries) lines.push_back(name + std::string(": ") + text);
    return lines;
}

} // namespace circguide
