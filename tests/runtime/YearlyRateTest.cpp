// The yearly equivalent of a monthly percentage: the figure a bank would quote.
#include "runtime/YearlyRate.h"
#include "runtime/Runtime.h"

#include "runtime/Cp1251.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fli;

namespace {
constexpr NumberStyle kProgramsOwn{'.', ','};
constexpr NumberStyle kEnglishMarks{',', '.'};
} // namespace

// Every entry of the percentage list, and the rows that show what the figure is not.
TEST(YearlyPercent, CompoundsTwelveMonths) {
    struct Case {
        double monthly;
        const char* russian;
        const char* english;
    };
    const Case cases[] = {
        // 1.2^12 = 8.916..., so 791.6 % and not 12 x 20 = 240 %: each month's percentage
        // earns the next month's
        {20, "791,6", "791.6"},
        {30, "2.229,8", "2,229.8"},
        {40, "5.569,4", "5,569.4"},
        // the worked example: 1000 becomes 86.381 in 12 months, 8538 % more than it was
        {45, "8.538,1", "8,538.1"},
        {50, "12.874,6", "12,874.6"},
        {55, "19.130,0", "19,130.0"},
        {60, "28.047,5", "28,047.5"},
        {65, "40.620,0", "40,620.0"},
        {70, "58.162,2", "58,162.2"},
        {75, "82.400,5", "82,400.5"},
        // no growth is no rate, and 1 % a month is more than 12 % a year
        {0, "0,0", "0.0"},
        {1, "12,7", "12.7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(yearlyPercentFigure(c.monthly, kProgramsOwn).bytes(), c.russian) << c.monthly;
        EXPECT_EQ(yearlyPercentFigure(c.monthly, kEnglishMarks).bytes(), c.english) << c.monthly;
    }
    EXPECT_NEAR(yearlyPercent(45), 8538.0562, 1e-3);
}

TEST(YearlyPercent, IsWrittenInTheLanguagesStyle) {
    Runtime rt;
    EXPECT_EQ(cp1251ToUtf8(yearlyPercentText(75, rt)), "82.400,5 %");
    // A catalogue that writes English numbers.
    rt.setTranslate([](const char*, const char* source, const char*, int) {
        const std::string s = source;
        return s == "." ? std::string(",") : s == "," ? std::string(".") : s;
    });
    EXPECT_EQ(cp1251ToUtf8(yearlyPercentText(75, rt)), "82,400.5 %");
}
