#include "common/lines/materials.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace common::lines;

// Figures read from Pozar, Microwave Engineering, 4th ed., Appendices F and G.
TEST(Materials, NamesFindTheHandbookValues)
{
    ASSERT_TRUE(fillingNamed("ptfe"));
    EXPECT_EQ(fillingNamed("ptfe")->permittivity, 2.08);
    EXPECT_EQ(fillingNamed("ptfe")->lossTangent, 0.0004);
    ASSERT_TRUE(fillingNamed("rexolite"));
    EXPECT_EQ(fillingNamed("rexolite")->permittivity, 2.54);
    EXPECT_EQ(conductivityNamed("copper"), 5.8e7);
    EXPECT_EQ(conductivityNamed("silver"), 6.173e7);
}

TEST(Materials, UnknownNamesFindNothing)
{
    EXPECT_FALSE(fillingNamed("unobtainium"));
    EXPECT_FALSE(fillingNamed("PTFE")); // keys are lower case
    EXPECT_FALSE(fillingNamed(""));
    EXPECT_FALSE(conductivityNamed("ptfe")); // a filling is no metal
}

// Every entry is found by its own name, once: no key shadows another, and no
// value is out of the range a filling or a metal can have.
TEST(Materials, EveryEntryIsFoundAndPlausible)
{
    std::set<std::string> names;
    for (const NamedFilling& entry : fillings()) {
        EXPECT_TRUE(names.insert(std::string(entry.name)).second) << entry.name;
        EXPECT_EQ(fillingNamed(entry.name)->permittivity, entry.filling.permittivity);
        EXPECT_GE(entry.filling.permittivity, 1) << entry.name;
        EXPECT_GE(entry.filling.lossTangent, 0) << entry.name;
        EXPECT_LT(entry.filling.lossTangent, 0.01) << entry.name;
    }
    for (const NamedMetal& entry : metals()) {
        EXPECT_TRUE(names.insert(std::string(entry.name)).second) << entry.name;
        EXPECT_EQ(conductivityNamed(entry.name), entry.conductivity);
        EXPECT_GT(entry.conductivity, 1e6) << entry.name;
        EXPECT_LT(entry.conductivity, 7e7) << entry.name;
    }
}

} // namespace
