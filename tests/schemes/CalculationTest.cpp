// The deposit table as a person fills it: typing, picking, clicking, and what the table,
// the LED read-out and the chart show afterwards.
#include "SchemeFixture.h"

namespace fli::test {
namespace {

const std::vector<std::string> kWorkedExample = {
    "1;1.450;",  "2;2.102;",  "3;3.049;",  "4;4.421;",   "5;6.410;",   "6;9.294;",
    "7;13.476;", "8;19.541;", "9;28.334;", "10;41.085;", "11;59.573;", "12;86.381;",
};

std::vector<std::string> withLabel(std::vector<std::string> rows, const std::string& label) {
    for (auto& r : rows)
        r += label;
    return rows;
}

TEST_F(SchemeTest, StartsWithAnEmptyTableAndTheInitialInputs) {
    EXPECT_EQ(scheme->table().rowCount(), 0);
    EXPECT_EQ(termEdit()->text(), "12");
    EXPECT_EQ(scheme->percentageBox().combo()->currentText(), "45%");
    EXPECT_EQ(sumEdit()->text(), "");
    EXPECT_EQ(ledText(), "0");
    EXPECT_EQ(bonusLine(), "Бонус на 0");
    EXPECT_TRUE(chartWindow().chart().points().empty());
    EXPECT_FALSE(chartWindow().window().widget()->isVisible());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SchemeTest, TypingASumDigitByDigitGivesTheWorkedExample) {
    type(sumEdit(), "1");
    EXPECT_EQ(rows().front(), "1;1;"); // 1.45 rounds to 1, and every digit recalculates
    type(sumEdit(), "000");
    EXPECT_EQ(rows(), kWorkedExample); // month 2 is 2102.5 rounded to even
    EXPECT_EQ(ledText(), "86.381");

    // The chart holds the rounded amounts, one point per month, whether shown or not.
    const auto& points = chartWindow().chart().points();
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(points[0].y, 1450);
    EXPECT_EQ(points[1].y, 2102);
    EXPECT_EQ(points[11].x, 11);
    EXPECT_EQ(points[11].y, 86381);

    // A currency redoes the table with its label and the same numbers.
    clickCurrency(0);
    EXPECT_EQ(rows(), withLabel(kWorkedExample, "Руб."));
    clickCurrency(1);
    EXPECT_EQ(rows(), withLabel(kWorkedExample, "$"));
    clickCurrency(2);
    EXPECT_EQ(rows(), withLabel(kWorkedExample, "€"));
    clickCurrency(3);
    EXPECT_EQ(rows(), withLabel(kWorkedExample, "Грив."));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(scheme->currencyButton(k).radio()->isChecked(), k == 3);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SchemeTest, ClickingTheCheckedCurrencyAgainRecalculatesTheSameTable) {
    type(sumEdit(), "1000");
    clickCurrency(1);
    TData none;
    scheme->table().onEvent(ThiStringTableMT::doClear, none);
    ASSERT_EQ(scheme->table().rowCount(), 0);
    clickCurrency(1);
    EXPECT_EQ(rows(), withLabel(kWorkedExample, "$"));
}

TEST_F(SchemeTest, PercentageAndTermPicks) {
    pickPercentage("20%");
    retype(sumEdit(), "100");
    retype(termEdit(), "3");
    // 120, 144, 172.8: the unrounded amount carries to the next month.
    EXPECT_EQ(rows(), (std::vector<std::string>{"1;120;", "2;144;", "3;173;"}));
    EXPECT_EQ(ledText(), "173");

    retype(termEdit(), "1");
    EXPECT_EQ(rows(), (std::vector<std::string>{"1;120;"}));

    // Term 0 clears the table and the chart; the LED keeps the last amount.
    retype(termEdit(), "0");
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(chartWindow().chart().points().empty());
    EXPECT_EQ(ledText(), "120");
}

TEST_F(SchemeTest, EmptyingABoxShowsZeroAndStartsNothing) {
    type(sumEdit(), "1000");
    erase(termEdit());
    EXPECT_EQ(termEdit()->text(), "0");
    EXPECT_EQ(rows(), kWorkedExample);
    erase(sumEdit());
    EXPECT_EQ(sumEdit()->text(), "0");
    EXPECT_EQ(rows(), kWorkedExample);
}

TEST_F(SchemeTest, PickingAPercentageWithAnEmptySumFillsZeroRows) {
    pickPercentage("45%");
    EXPECT_EQ(sumEdit()->text(), "0");
    ASSERT_EQ(rows().size(), 12u);
    EXPECT_EQ(rows().front(), "1;0;");
    EXPECT_EQ(rows().back(), "12;0;");

    erase(sumEdit()); // "0" again; then a currency click still reads zero
    clickCurrency(0);
    EXPECT_EQ(rows().back(), "12;0;Руб.");
}

TEST_F(SchemeTest, NonDigitsAndNumbersBeyondTheLimitsAreRefused) {
    type(sumEdit(), "12a");
    EXPECT_EQ(sumEdit()->text(), "12");
    EXPECT_EQ(rows().size(), 12u);
    EXPECT_EQ(rows().back(), "12;1.037;");

    retype(sumEdit(), "2147483647");
    EXPECT_EQ(sumEdit()->text(), "2147483647");
    type(sumEdit(), "0"); // 21474836470 is beyond a 32-bit sum
    EXPECT_EQ(sumEdit()->text(), "2147483647");

    retype(termEdit(), "100000");
    EXPECT_EQ(termEdit()->text(), "100000");
    type(termEdit(), "1");
    EXPECT_EQ(termEdit()->text(), "100000");
}

TEST_F(SchemeTest, AnAmountBeyondA32BitIntegerStopsTheCalculationWithOneMessage) {
    pickPercentage("75%");
    retype(sumEdit(), "1000000");
    ASSERT_EQ(rows().size(), 12u); // 12 months still fit
    ASSERT_TRUE(boxes.empty());

    retype(termEdit(), "24");
    std::vector<std::string> table = rows();
    ASSERT_EQ(table.size(), 13u);
    EXPECT_EQ(table.back(), "13;1.443.758.762;");
    EXPECT_EQ(ledText(), "1.443.758.762");
    EXPECT_EQ(chartWindow().chart().points().size(), 13u);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("месяце 14"), std::string::npos) << boxes[0].text;

    // The next calculation starts afresh.
    retype(termEdit(), "12");
    EXPECT_EQ(rows().size(), 12u);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(SchemeTest, TheLogoAsksTheShellToOpenTheSiteOnce) {
    QWidget* logo = scheme->logoButton().widget();
    QTest::mouseClick(logo, Qt::LeftButton);
    EXPECT_EQ(opened, (std::vector<std::string>{"open https://fli-2011.example.org/"}));
    EXPECT_TRUE(rows().empty());
}

TEST_F(SchemeTest, ClosingTheMainWindowClosesTheChildWindowsAndStopsEvents) {
    QTest::mouseClick(scheme->chartButton().widget(), Qt::LeftButton);
    QWidget* chart = chartWindow().window().widget();
    EXPECT_TRUE(chart->isVisible());
    scheme->mainForm().close();
    EXPECT_FALSE(chart->isVisible());
    EXPECT_FALSE(runtime.dispatchLive());
    // A change notification during teardown does nothing.
    sumEdit()->setText("5");
    EXPECT_TRUE(rows().empty());
}

} // namespace
} // namespace fli::test
