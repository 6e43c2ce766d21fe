// The texts the command line takes as the windows' own are those of the
// windows' forms: the metal box's items and coaxrect's starting entries.

#include "circguide/calc/wall_metals.hpp"
#include "coaxrect/calc/typed_entries.hpp"
#include "program_run.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cli_tests {
namespace {

const std::string sourceFolder = PROJECT_SOURCE_DIR;

// The part of a form's text that defines the named widget.
std::string widgetIn(const std::string& form, const std::string& name)
{
    const std::size_t start = form.find("name=\"" + name + "\"");
    if (start == std::string::npos) return {};
    return form.substr(start, form.find("</widget>", start) - start);
}

// The <string> values of the widget's properties of that name, in order.
std::vector<std::string> propertyTexts(const std::string& widget, const std::string& property)
{
    std::vector<std::string> texts;
    const std::string opening = "<property name=\"" + property + "\">";
    for (std::size_t at = widget.find(opening); at != std::string::npos; at = widget.find(opening, at + 1)) {
        const std::size_t begin = widget.find("<string>", at) + std::string("<string>").size();
        texts.push_back(widget.substr(begin, widget.find("</string>", begin) - begin));
    }
    return texts;
}

std::string entryText(const std::string& form, const std::string& name)
{
    const std::vector<std::string> texts = propertyTexts(widgetIn(form, name), "text");
    return texts.empty() ? "(no text)" : texts.front();
}

TEST(WindowTexts, WallMetalsAreTheBoxsItems)
{
    const std::string form = fileBytes(sourceFolder + "/circguide/window/tform1.ui").value_or("");
    const std::vector<std::string> items = propertyTexts(widgetIn(form, "ComboBox1"), "text");
    EXPECT_EQ(items, std::vector<std::string>(circguide::wallMetals.begin(), circguide::wallMetals.end()));
}

TEST(WindowTexts, CoaxrectDefaultsAreTheFormsEntryTexts)
{
    const std::string form = fileBytes(sourceFolder + "/coaxrect/window/tform1.ui").value_or("");
    const coaxrect::CoaxEntries coax;
    const coaxrect::RectEntries rect;
    const std::pair<const char*, const std::string&> entries[] = {
        {"Edit2", coax.length},     {"Edit3", coax.a},          {"Edit4", coax.b},       {"Edit5", coax.lambdaMin},
        {"Edit6", coax.lambdaMax},  {"Edit7", rect.amplitude},  {"Edit8", rect.length},  {"Edit9", rect.a},
        {"Edit10", rect.b},         {"Edit11", rect.lambdaMin}, {"Edit12", rect.lambdaMax}, {"Edit14", rect.sigma},
        {"Edit16", rect.pulseTime},
    };
    for (const auto& [name, text] : entries) EXPECT_EQ(entryText(form, name), text) << name;
}

} // namespace
} // namespace cli_tests
