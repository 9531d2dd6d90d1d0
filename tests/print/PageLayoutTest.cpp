// The page arithmetic of the printed plan, without a printer: how many rows go on each
// page, where the chart and the table start, and how many pages there are.
#include "widgets/print/PageLayout.h"

#include <gtest/gtest.h>

#include <numeric>

namespace fli {
namespace {

// A page 1000 dots high: 100 of foot, 20 for the header row, rows 10 high. Page 1 also
// holds 150 of head and 300 of chart, which leaves each band (1000 - 100 - 150 - 300 - 20)
// / 10 = 43 rows; on the later pages a band holds (1000 - 100 - 20) / 10 = 88. The page is
// 700 wide: one band 400 wide fits, or three bands 220 wide with gaps of 20 (3 * 220 +
// 2 * 20 = 700).
PageMetrics page(int chart = 300, int bandWidth = 400) {
    PageMetrics m;
    m.pageWidth = 700;
    m.bandWidth = bandWidth;
    m.bandGap = 20;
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
    int bands = 1;
};

class PagesTest : public ::testing::TestWithParam<Case> {};

TEST_P(PagesTest, RowsFillEveryBandOfEveryPageInOrderWithNoneLostOrDoubled) {
    const Case& c = GetParam();
    const PagePlan plan = planPages(c.metrics, c.rows);
    EXPECT_EQ(plan.bands, c.bands);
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
        // Top to bottom, then left to right: a band begins only once the one on its left
        // is full, and the bands together hold the page's rows.
        const int perBand = p == 0 ? plan.bandRowsOnFirstPage : plan.bandRowsPerPage;
        int onPage = 0;
        for (int b = 0; b < plan.bands; ++b) {
            const BandRows band = plan.bandRows(p, b, c.rows);
            EXPECT_EQ(band.first, next + onPage) << "page " << p << " band " << b;
            if (b > 0 && band.count > 0) {
                EXPECT_EQ(plan.bandRows(p, b - 1, c.rows).count, perBand)
                    << "page " << p << " band " << b;
            }
            onPage += band.count;
        }
        EXPECT_EQ(onPage, n) << "page " << p;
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
    // Three bands: 3 * 43 rows under the chart on page 1, 3 * 88 on every later page.
    {"ThreeBandsPageOneFull", page(300, 220), 129, 129, 264, 1, 3},
    {"ThreeBandsTheLastBandPartFull", page(300, 220), 100, 129, 264, 1, 3},
    {"ThreeBandsOneRowOverflows", page(300, 220), 130, 129, 264, 2, 3},
    // 129 + 264 * 378 = 99 921, so 100 000 months take 380 pages, a third of one band's.
    {"ThreeBandsTheLongestPlan", page(300, 220), 100000, 129, 264, 380, 3},
    // The gap after the last band needs no room: 221 wide leaves only two bands.
    {"TwoBandsWhenAThirdIsADotTooWide", page(300, 221), 100, 86, 176, 2, 2},
    // A band wider than the page still gets the page.
    {"ABandWiderThanThePage", page(300, 900), 50, 43, 88, 2},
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
    // Bands side by side, a gap between two.
    const PagePlan bands = planPages(page(300, 220), 10);
    EXPECT_EQ(bands.bandLeft(0), 0);
    EXPECT_EQ(bands.bandLeft(2), 480);
    EXPECT_EQ(bands.bandLeft(2) + 220, 700);
}

TEST(PageLayout, TheChartKeepsItsDesignsProportionsUpToHalfTheRoomLeft) {
    EXPECT_EQ(chartHeightFor(442, 1000, 442, 258), 258); // the design size itself
    EXPECT_EQ(chartHeightFor(884, 10000, 442, 258), 516);
    EXPECT_EQ(chartHeightFor(884, 10000, 400, 100), 221); // another design, its proportions
    EXPECT_EQ(chartHeightFor(884, 600, 442, 258), 300);   // a short page: half of what is left
    EXPECT_EQ(chartHeightFor(884, -5, 442, 258), 0);
    EXPECT_EQ(chartHeightFor(0, 600, 442, 258), 0);
    EXPECT_EQ(chartHeightFor(884, 600, 0, 258), 0); // no design size: no chart
}

} // namespace
} // namespace fli
