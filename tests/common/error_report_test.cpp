#include "common/error_report.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Conversion {
    std::string input;
    std::string expected;
};

TEST(ErrorReportTitle, IsTheCapitalisedFileNameWithoutFolderAndExtension)
{
    const std::vector<Conversion> cases = {
        {"/usr/bin/circguide", "Circguide"},
        {"C:\\x\\COAXRECT.EXE", "Coaxrect"},
        {"circguide", "Circguide"},
        {"C:\\Program Files/tools\\CoaxRect.exe", "Coaxrect"}, // mixed separators
        {"/opt/v1.2/circguide", "Circguide"},                 // a dot in a folder is no extension
        {"/opt/circguide.app.bin", "Circguide.app"},          // only the last extension goes
        {"/home/user/.circguide", ".circguide"},              // a leading dot is part of the name
        {"./COAXRECT", "Coaxrect"},
        {"x", "X"},
        {"2CIRC.exe", "2circ"},
        {"/usr/bin/", ""},
        {"", ""},
        // Bytes of UTF-8 letters keep their values; only ASCII letters change case.
        {"/usr/bin/\xC3\x89TUDE.EXE", "\xC3\x89tude"},
        {"C:\\ПРОГРАММА.exe", "ПРОГРАММА"},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(common::errorReportTitle(c.input), c.expected);
    }
}

TEST(ErrorReportText, AppendsAFullStopAfterACharacterAboveIt)
{
    const std::vector<Conversion> cases = {
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"Floating point division by zero", "Floating point division by zero."},
        {"Слишком много точек расчета (больше 100000): проверьте рабочий диапазон",
         "Слишком много точек расчета (больше 100000): проверьте рабочий диапазон."},
        {"Value 5", "Value 5."},
        {"Bad path a/", "Bad path a/."}, // '/' (0x2F) is just above '.'
        {"Done.", "Done."},
        {"Trailing blank ", "Trailing blank "},
        {"'abc'", "'abc'"},
        {"(see above)", "(see above)"},
        {"Dash -", "Dash -"}, // '-' (0x2D) is just below '.'
        {"", ""},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(common::errorReportText(c.input), c.expected);
    }
}

} // namespace
