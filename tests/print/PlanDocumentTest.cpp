// The texts the printed plan makes of its settings and of the plan it prints.
#include "widgets/print/PlanDocument.h"
#include "runtime/Cp1251.h"
#include "runtime/Runtime.h"

#include <gtest/gtest.h>

namespace fli {
namespace {

struct StemCase {
    const char* name;
    const char* title; // UTF-8 here, Windows-1251 in the program
    const char* stem;
};

class FileStemTest : public ::testing::TestWithParam<StemCase> {};

TEST_P(FileStemTest, NoCharacterThatAFileSystemRefuses) {
    const StemCase& c = GetParam();
    EXPECT_EQ(cp1251ToUtf8(planFileStem(utf8ToCp1251(c.title))), c.stem);
}

const StemCase kStemCases[] = {
    {"TheProgramsTitle", "ФЛИ-2011: план вклада", "ФЛИ-2011 - план вклада"},
    {"AlreadyAName", "вклад", "вклад"},
    {"EveryRefusedCharacter", "a:b/c\\d*e?f\"g<h>i|j", "a - b - c - d - e - f - g - h - i - j"},
    {"ARunOfThemIsOneDash", "a :: b", "a - - b"},
    {"ControlCharacters", "a\tb\nc", "a - b - c"},
    // Windows refuses a name that ends in a dot or a blank; a leading dot hides a file.
    {"NothingAtEitherEnd", " .план вклада. ", "план вклада"},
    {"NothingLeft", ":?*", "plan"},
};
INSTANTIATE_TEST_SUITE_P(PlanDocument, FileStemTest, ::testing::ValuesIn(kStemCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct SummaryCase {
    const char* name;
    PlanFacts facts;
    std::vector<std::string> lines; // UTF-8 here
};

PlanFacts plan(std::int64_t deposit, int months, std::int64_t finalAmount, int stoppedAt = 0,
               const char* currency = "Руб.") {
    PlanFacts f;
    f.calculated = true;
    f.deposit = deposit;
    f.percent = "45";
    f.term = 24;
    f.currency = utf8ToCp1251(currency);
    f.months = months;
    f.finalAmount = finalAmount;
    f.stoppedAt = stoppedAt;
    return f;
}

class SummaryTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryTest, SaysWhatThePlanComesTo) {
    const SummaryCase& c = GetParam();
    std::vector<std::string> lines;
    for (const Cp1251Text& line : planSummaryLines(c.facts, Runtime{}))
        lines.push_back(cp1251ToUtf8(line));
    EXPECT_EQ(lines, c.lines);
}

const SummaryCase kSummaryCases[] = {
    {"WorkedExample",
     plan(1000, 12, 86381),
     {"Вклад: 1.000 Руб.", "Итог через 12 мес.: 86.381 Руб.",
      "Доход: 85.381 Руб., рост в 86,4 раза"}},
    // 1.2 times is no round "1 раз": one decimal, always.
    {"OneMonthAt20",
     plan(1000, 1, 1200, 0, ""),
     {"Вклад: 1.000", "Итог через 1 мес.: 1.200", "Доход: 200, рост в 1,2 раза"}},
    // Rounded to tenths: 9.96 times reads 10,0.
    {"FactorRoundsUp",
     plan(100, 1, 996),
     {"Вклад: 100 Руб.", "Итог через 1 мес.: 996 Руб.", "Доход: 896 Руб., рост в 10,0 раза"}},
    // Nothing grows from 0: there is no factor to give.
    {"DepositOfZero",
     plan(0, 3, 0),
     {"Вклад: 0 Руб.", "Итог через 3 мес.: 0 Руб.", "Доход: 0 Руб."}},
    {"Stopped",
     plan(1000000, 13, 1443758762, 14),
     {"Вклад: 1.000.000 Руб.", "На 14-м мес. сумма превысила 2.147.483.647: план остановлен",
      "Доход за 13 мес.: 1.442.758.762 Руб., рост в 1.443,8 раза"}},
    // Not even month 1 fits: nothing was gained that could be printed.
    {"StoppedAtOnce",
     plan(2000000000, 0, 0, 1),
     {"Вклад: 2.000.000.000 Руб.", "На 1-м мес. сумма превысила 2.147.483.647: план остановлен"}},
    {"TermOfZero", plan(1000, 0, 0), {}},
    {"NotCalculated", PlanFacts{}, {}},
};
INSTANTIATE_TEST_SUITE_P(PlanDocument, SummaryTest, ::testing::ValuesIn(kSummaryCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace fli
