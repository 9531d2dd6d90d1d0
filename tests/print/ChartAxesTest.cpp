// The printed chart's axes: which months and which amounts get a tick and a label.
#include "widgets/print/ChartAxes.h"

#include <gtest/gtest.h>

namespace fli {
namespace {

using Ticks = std::vector<std::int64_t>;

struct MonthCase {
    const char* name;
    int months;
    int maxLabels;
    Ticks ticks;
};

class MonthAxisTest : public ::testing::TestWithParam<MonthCase> {};

TEST_P(MonthAxisTest, TicksAtMonthOneAndRoundSteps) {
    const MonthCase& c = GetParam();
    const AxisTicks axis = monthAxis(c.months, c.maxLabels);
    EXPECT_EQ(axis.ticks, c.ticks);
    EXPECT_EQ(axis.low, 1);
    EXPECT_EQ(axis.high, std::max(c.months, 1));
}

const MonthCase kMonthCases[] = {
    {"OneMonth", 1, 12, {1}},
    {"NoMonthsStillAnAxis", 0, 12, {1}},
    {"AYearEveryMonth", 12, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    // Too many for every month: quarters.
    {"TwoYearsInQuarters", 24, 12, {1, 3, 6, 9, 12, 15, 18, 21, 24}},
    // A narrow chart: half years.
    {"TwoYearsInHalfYears", 24, 5, {1, 6, 12, 18, 24}},
    // 13 labels of the stopped plan's 13 months are one too many.
    {"ThirteenMonths", 13, 12, {1, 3, 6, 9, 12}},
    {"FiftyYearsInFives", 600, 12, {1, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600}},
    // Beyond ten years round numbers of months: the 10 000 is a round number, not 833 years.
    {"TheLongestPlan",
     100000,
     12,
     {1, 10000, 20000, 30000, 40000, 50000, 60000, 70000, 80000, 90000, 100000}},
    {"TheLongestPlanNarrow", 100000, 4, {1, 50000, 100000}},
    {"AThousandMonths", 1000, 6, {1, 200, 400, 600, 800, 1000}},
    {"RoomForOneLabelStillTwo", 12, 1, {1, 12}},
};
INSTANTIATE_TEST_SUITE_P(ChartAxes, MonthAxisTest, ::testing::ValuesIn(kMonthCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct AmountCase {
    const char* name;
    std::int64_t lowest, highest;
    int maxLabels;
    Ticks ticks;
};

class AmountAxisTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountAxisTest, FromZeroAtARoundStepToTheFirstTickAboveTheTop) {
    const AmountCase& c = GetParam();
    const AxisTicks axis = amountAxis(c.lowest, c.highest, c.maxLabels);
    EXPECT_EQ(axis.ticks, c.ticks);
    ASSERT_FALSE(axis.ticks.empty());
    EXPECT_EQ(axis.low, axis.ticks.front());
    EXPECT_EQ(axis.high, axis.ticks.back());
    // Every amount lies on the axis.
    EXPECT_LE(axis.low, std::min<std::int64_t>(c.lowest, 0));
    EXPECT_GE(axis.high, c.highest);
}

const AmountCase kAmountCases[] = {
    // The worked example: 1.450 to 86.381.
    {"WorkedExample", 1450, 86381, 6, {0, 20000, 40000, 60000, 80000, 100000}},
    {"WorkedExampleRoomForMore",
     1450,
     86381,
     11,
     {0, 10000, 20000, 30000, 40000, 50000, 60000, 70000, 80000, 90000}},
    {"FlatPlanOfZeros", 0, 0, 6, {0, 1}},
    {"TinyRange", 1, 3, 6, {0, 1, 2, 3}},
    {"OneMonthOfAThousand", 1000, 1000, 6, {0, 200, 400, 600, 800, 1000}},
    // The largest amount that fits.
    {"HugeRange",
     1000000000,
     2147483647,
     6,
     {0, 500000000, 1000000000, 1500000000, 2000000000, 2500000000}},
    {"BelowZero", -3, 7, 6, {-5, 0, 5, 10}},
    {"RoomForOneLabelStillTwo", 0, 86381, 1, {0, 100000}},
};
INSTANTIATE_TEST_SUITE_P(ChartAxes, AmountAxisTest, ::testing::ValuesIn(kAmountCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace fli
