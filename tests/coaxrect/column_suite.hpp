#pragma once

// What the tests of both columns share: a fixture around one column, what
// sets the columns apart, and the harnesses of the failure and edge-case tables.

#include "calc_state_fields.hpp"
#include "columns.hpp"
#include "common/decimal_separator.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace coaxrect::testing_columns {

using testing_fields::Fields;

inline const std::string refusal = "Слишком много точек расчета (больше 100000): проверьте рабочий диапазон";

// What sets the columns apart, as far as the tests of both need it.
template <typename Column>
struct Facts;

template <>
struct Facts<CoaxColumn> {
    static constexpr std::size_t defaultPoints = 270;
    static constexpr Stored CalcState::*freq = &CalcState::coaxFreq; // the running sweep frequency
    static constexpr Stored CalcState::*pointFreq = &CalcState::coaxFreq; // where K and the phase were evaluated
    static constexpr Stored CalcState::*k = &CalcState::coaxK;
    static constexpr Stored CalcState::*phase = &CalcState::coaxPhase;
    static constexpr Stored CalcState::*upperEdge = &CalcState::coaxFmax;
    static inline const Fields& writeOrder = testing_fields::coaxWriteOrder;
    static inline const Fields& otherColumn = testing_fields::rectWriteOrder;
    // Where each point goes, in order; before the points, the labels.
    static inline const Journal labelWrites = {"Label15", "Label16", "Label29", "Label28", "Label27"};
    static inline const Journal pointWrites = {"Form2.Series1", "Form3.Series1", "Form2.Memo1", "Form3.Memo1",
                                               "Form1.Memo1"};
};

template <>
struct Facts<RectColumn> {
    static constexpr std::size_t defaultPoints = 574;
    static constexpr Stored CalcState::*freq = &CalcState::rectFreq;
    static constexpr Stored CalcState::*pointFreq = &CalcState::rectPointFreq;
    static constexpr Stored CalcState::*k = &CalcState::rectTransfer;
    static constexpr Stored CalcState::*phase = &CalcState::rectPhase;
    static constexpr Stored CalcState::*upperEdge = &CalcState::rectFmax;
    static inline const Fields& writeOrder = testing_fields::rectWriteOrder;
    static inline const Fields& otherColumn = testing_fields::coaxWriteOrder;
    static inline const Journal labelWrites = {"Label19", "Label20", "Label23", "Label24"};
    static inline const Journal pointWrites = {"Form5.Series1", "Form4.Series1", "Form1.Memo2", "Form4.Memo1",
                                               "Form5.Memo1"};
};

template <typename Column>
class ColumnTest : public testing::Test {
protected:
    using Entries = typename Column::Entries;
    using Facts = testing_columns::Facts<Column>;

    void SetUp() override { common::setDecimalSeparator('.'); }

    std::string run(const Entries& entries) { return column.press(entries); }
    testing::AssertionResult displaysHold(std::size_t points) const { return column.shown.hold(points); }

    // The label texts in the order a press sets them.
    std::vector<std::string> labelTexts()
    {
        std::vector<std::string> texts;
        for (const fakes::Caption* label : column.labels()) texts.push_back(label->text);
        return texts;
    }

    CalcState state;
    Column column{state};
    const std::vector<fakes::Point>& amplitudes = column.shown.amplitudes.points;
    const std::vector<fakes::Point>& phases = column.shown.phases.points;
};

template <typename Entries>
struct FailureCase {
    const char* name;
    Entries entries;
    std::string message;
    std::string firstUnwritten; // it and all later fields of the column keep their values; empty: none
    std::size_t labelsSet;      // how many labels the press sets first, in their order
};

template <typename Entries>
void PrintTo(const FailureCase<Entries>& param, std::ostream* out)
{
    *out << param.name;
}

template <typename Column>
class FailingPress : public ColumnTest<Column>,
                     public testing::WithParamInterface<FailureCase<typename Column::Entries>> {
protected:
    // A good press leaves points, lines and labels; the record is then filled
    // with sentinels and the labels marked, to see what the failing press changes.
    void SetUp() override
    {
        ColumnTest<Column>::SetUp();
        ASSERT_EQ(this->run({}), "");
        this->state = testing_fields::filledWithSentinels();
        markUnchanged(this->column.labels());
    }

    void stopsAtTheFailingStep()
    {
        using Facts = typename ColumnTest<Column>::Facts;
        const FailureCase<typename Column::Entries>& failure = this->GetParam();
        const CalcState before = this->state;
        EXPECT_EQ(this->run(failure.entries), failure.message);
        EXPECT_TRUE(this->displaysHold(Facts::defaultPoints)) << "the good press's points only";
        EXPECT_EQ(changedFields(Facts::writeOrder, before, this->state),
                  fieldsBefore(Facts::writeOrder, failure.firstUnwritten));
        EXPECT_EQ(changedFields(Facts::otherColumn, before, this->state), std::vector<std::string>{});
        EXPECT_TRUE(firstSet(this->column.labels(), failure.labelsSet));
    }
};

template <typename Entries>
struct EdgeCase {
    const char* name;
    Entries entries;
    std::vector<std::string> labels; // in the order a press sets them
    std::size_t points;
    testing::Matcher<double> everyK;
    testing::Matcher<double> everyPhase;
};

template <typename Entries>
void PrintTo(const EdgeCase<Entries>& param, std::ostream* out)
{
    *out << param.name;
}

template <typename Column>
class EdgePress : public ColumnTest<Column>, public testing::WithParamInterface<EdgeCase<typename Column::Entries>> {
protected:
    void showsItsEdgesAndEveryPoint()
    {
        const EdgeCase<typename Column::Entries>& edge = this->GetParam();
        ASSERT_EQ(this->run(edge.entries), "");
        EXPECT_EQ(this->labelTexts(), edge.labels);
        ASSERT_TRUE(this->displaysHold(edge.points));
        for (const fakes::Point& point : this->amplitudes) EXPECT_THAT(point.y, edge.everyK) << "at " << point.x;
        for (const fakes::Point& point : this->phases) EXPECT_THAT(point.y, edge.everyPhase) << "at " << point.x;
    }
};

} // namespace coaxrect::testing_columns
