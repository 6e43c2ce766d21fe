#include "common/lines/materials.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace common::lines;

struct HandbookFilling {
    const char* name;
    double permittivity;
    double lossTangent;
};

struct HandbookMetal {
    const char* name;
    double conductivity;
};

// Typed from the sources, apart from the table: Pozar, Microwave Engineering,
// 4th ed., Appendix G (10 GHz) and Appendix F (20 C); Rexolite 1422 from C-Lec
// Plastics' data sheet (0.00066 at 10 GHz); 99.5 % alumina from Microwaves101's
// table of hard substrates; copper as 100 % IACS (IEC 60028).
constexpr HandbookFilling handbookFillings[] = {
    {"vacuum", 1, 0},         {"air", 1, 0},           {"ptfe", 2.08, 0.0004},     {"polyethylene", 2.25, 0.0004},
    {"polystyrene", 2.54, 0.00033}, {"rexolite", 2.53, 0.00066}, {"fused quartz", 3.78, 0.0001},
    {"beryllia", 6.4, 0.0003}, {"alumina", 9.8, 0.0001}};
constexpr HandbookMetal handbookMetals[] = {{"silver", 6.173e7},    {"copper", 5.8e7},    {"gold", 4.098e7},
                                            {"aluminium", 3.816e7}, {"brass", 2.564e7},   {"bronze", 1.00e7},
                                            {"nickel", 1.449e7},    {"stainless steel", 1.1e6}};

TEST(Materials, EveryEntryHasItsSourcesFigures)
{
    ASSERT_EQ(fillings().size(), std::size(handbookFillings));
    for (std::size_t k = 0; k < fillings().size(); ++k) {
        const HandbookFilling& source = handbookFillings[k];
        EXPECT_EQ(fillings()[k].name, source.name);
        EXPECT_EQ(fillings()[k].filling.permittivity, source.permittivity) << source.name;
        EXPECT_EQ(fillings()[k].filling.lossTangent, source.lossTangent) << source.name;
    }
    ASSERT_EQ(metals().size(), std::size(handbookMetals));
    for (std::size_t k = 0; k < metals().size(); ++k) {
        EXPECT_EQ(metals()[k].name, handbookMetals[k].name);
        EXPECT_EQ(metals()[k].conductivity, handbookMetals[k].conductivity) << handbookMetals[k].name;
    }
}

// As engineers write them: any case, and the common other names.
TEST(Materials, NamesAndAliasesInAnyCaseFindTheirEntry)
{
    const std::pair<const char*, const char*> fillingNames[] = {
        {"ptfe", "ptfe"},   {"PTFE", "ptfe"},       {"Teflon", "ptfe"},
        {"teflon", "ptfe"}, {"Quartz", "fused quartz"}, {"Fused Quartz", "fused quartz"}};
    for (const auto& [typed, key] : fillingNames) {
        const NamedFilling* found = fillingNamed(typed);
        ASSERT_NE(found, nullptr) << typed;
        EXPECT_EQ(found->name, key) << typed;
    }
    const std::pair<const char*, const char*> metalNames[] = {{"COPPER", "copper"},
                                                              {"aluminum", "aluminium"},
                                                              {"Aluminium", "aluminium"},
                                                              {"stainless", "stainless steel"},
                                                              {"Stainless Steel", "stainless steel"}};
    for (const auto& [typed, key] : metalNames) {
        const NamedMetal* found = metalNamed(typed);
        ASSERT_NE(found, nullptr) << typed;
        EXPECT_EQ(found->name, key) << typed;
    }
}

TEST(Materials, UnknownNamesFindNothing)
{
    for (const char* name : {"unobtainium", "", " ptfe", "ptfe ", "p", "stainless  steel", "ТЕФЛОН"})
        EXPECT_EQ(fillingNamed(name), nullptr) << name;
    EXPECT_EQ(metalNamed("ptfe"), nullptr); // a filling is no metal
    EXPECT_EQ(fillingNamed("copper"), nullptr);
    EXPECT_EQ(metalNamed("teflon"), nullptr);
}

// No key shadows another, and no value is out of the range a filling or a metal can have.
TEST(Materials, EveryEntryIsFoundAndPlausible)
{
    std::set<std::string> names;
    for (const NamedFilling& entry : fillings()) {
        EXPECT_TRUE(names.insert(std::string(entry.name)).second) << entry.name;
        EXPECT_EQ(fillingNamed(entry.name), &entry);
        EXPECT_GE(entry.filling.permittivity, 1) << entry.name;
        EXPECT_GE(entry.filling.lossTangent, 0) << entry.name;
        EXPECT_LT(entry.filling.lossTangent, 0.01) << entry.name;
    }
    for (const NamedMetal& entry : metals()) {
        EXPECT_TRUE(names.insert(std::string(entry.name)).second) << entry.name;
        EXPECT_EQ(metalNamed(entry.name), &entry);
        EXPECT_GT(entry.conductivity, 1e6) << entry.name;
        EXPECT_LT(entry.conductivity, 7e7) << entry.name;
    }
}

} // namespace
