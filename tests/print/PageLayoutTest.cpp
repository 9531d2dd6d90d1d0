// The page arithmetic of the printed plan, without a printer: how many rows go on each
// page, where the chart and the table start, and how many pages there are.
#include "widgets/print/PageLayout.h"

#include <gtest/gtest.h>

#include <numeric>

namespace fli {
namespace {

// A page 1000 dots high: 100 of foot, 20 for the header row, rows 10 high. Page 1 also
// holds 150 of inputs and 300 of chart, which leaves it (1000 - 100 - 150 - 300 - 20) / 10
// = 43 rows; the later pages hold (1000 - 100 - 20) / 10 = 88.
PageMetrics page(int chart = 300) {
    PageMetrics m;
    m.pageWidth = 700;
    m.pageHeight = 1000;
    m.headHeight = 150;
    m.chartHeight = chart;
    m.headerHeight = 20;
    m.rowHeight = 10;
    m.footHeight = 100;
    return m;
}

struct Case {
    const char* name;
    PageMetrics metrics;
    int rows;
    int onFirst, perPage, pages;
};

class PagesTest : public ::testing::TestWithParam<Case> {};

TEST_P(PagesTest, RowsFillEveryPageInOrderWithNoneLostOrDoubled) {
    const Case& c = GetParam();
    const PagePlan plan = planPages(c.metrics, c.rows);
    EXPECT_EQ(plan.rowsOnFirstPage, c.onFirst);
    EXPECT_EQ(plan.rowsPerPage, c.perPage);
    ASSERT_EQ(plan.pageCount, c.pages);
    int next = 0;
    for (int p = 0; p < plan.pageCount; ++p) {
        EXPECT_EQ(plan.firstRow(p), next) << "page " << p;
        const int n = plan.rowsOn(p, c.rows);
        // Only the first page may be all chart, and only the last one part full.
        if (p > 0) {
            EXPECT_GE(n, 1) << "page " << p;
        }
        if (p + 1 < plan.pageCount) {
            EXPECT_EQ(n, p == 0 ? plan.rowsOnFirstPage : plan.rowsPerPage) << "page " << p;
        }
        next += n;
    }
    EXPECT_EQ(next, c.rows);
    EXPECT_EQ(plan.rowsOn(plan.pageCount, c.rows), 0);
}

PageMetrics tallRows() {
    PageMetrics m = page();
    m.rowHeight = 5000;
    return m;
}

const Case kCases[] = {
    {"NoRowsIsOnePage", page(), 0, 43, 88, 1},
    {"PageOneFull", page(), 43, 43, 88, 1},
    {"OneRowOverflowsToPageTwo", page(), 44, 43, 88, 2},
    {"ThreePagesTheLastPartFull", page(), 43 + 88 + 1, 43, 88, 3},
    // A month per row for 100 000 months: 43 + 88 * 1136 = 100 011 rows fit 1137 pages.
    {"TheLongestPlan", page(), 100000, 43, 88, 1137},
    // The chart and the inputs take page 1 whole: the table starts on page 2.
    {"ChartFillsPageOne", page(850), 10, 0, 88, 2},
    // A row taller than a page still gets one page, never none.
    {"RowTallerThanAPage", tallRows(), 3, 0, 1, 4},
};
INSTANTIATE_TEST_SUITE_P(PageLayout, PagesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageLayout, ChartAndTableStartUnderTheInputsAndTheFootSitsAtTheBottom) {
    const PagePlan plan = planPages(page(), 10);
    EXPECT_EQ(plan.chartTop, 150);
    EXPECT_EQ(plan.firstTableTop, 450);
    EXPECT_EQ(plan.footTop, 900);
    // The last of page 1's rows ends on the foot's line, not below it.
    EXPECT_LE(plan.firstTableTop + 20 + plan.rowsOnFirstPage * 10, plan.footTop);
}

TEST(PageLayout, TheChartKeepsTheWindowsProportionsUpToHalfTheRoomLeft) {
    EXPECT_EQ(chartHeightFor(442, 1000), 258); // the window's design size
    EXPECT_EQ(chartHeightFor(884, 10000), 516);
    EXPECT_EQ(chartHeightFor(884, 600), 300); // a short page: half of what is left
    EXPECT_EQ(chartHeightFor(884, -5), 0);
    EXPECT_EQ(chartHeightFor(0, 600), 0);
}

} // namespace
} // namespace fli
