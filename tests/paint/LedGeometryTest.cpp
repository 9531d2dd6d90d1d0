// The read-out's arithmetic without a window: sizes from the height, the spacing that
// fits, where the text starts.
#include "widgets/paint/LedGeometry.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace fli::test {
namespace {

TEST(LedGeometry, MetricsAndFirstCell) {
    struct Row {
        const char* name;
        int height;
        int w, t, s, p;
    };
    const Row rows[] = {
        {"the program's display", 15, 9, 1, 0, 12},
        {"taller", 40, 24, 3, 2, 27},
        {"no height", 0, 0, 0, 0, 3},
        {"a negative height counts as none", -5, 0, 0, 0, 3},
    };
    for (const Row& r : rows) {
        const LedMetrics m = ledMetrics(r.height);
        EXPECT_EQ(m.w, r.w) << r.name;
        EXPECT_EQ(m.t, r.t) << r.name;
        EXPECT_EQ(m.s, r.s) << r.name;
        EXPECT_EQ(m.p, r.p) << r.name;
    }
    const LedMetrics m = ledMetrics(15);
    EXPECT_EQ(ledFirstCellX(140, 60, LedAlignment::Left), 0);
    EXPECT_EQ(ledFirstCellX(140, 60, LedAlignment::Right), 80);
    EXPECT_EQ(ledFirstCellX(140, 60, LedAlignment::Centre), 40);
    EXPECT_EQ(ledFirstCellX(140, 156, LedAlignment::Centre), -8) << "centred, rounded towards zero";
    EXPECT_EQ(ledFirstCellX(140, 48'000'000'000LL, LedAlignment::Right), 140 - 48'000'000'000LL);

    // The loosest spacing that fits, and the width it gives.
    struct Spacing {
        const char* text;
        int cellPitch, pointPitch;
        std::int64_t width;
    };
    const Spacing spacings[] = {
        {"12.345", 12, 12, 72},
        {"123.456.789", 12, 12, 132},
        {"1.234.567.890", 12, 4, 132},
        {"-2.147.483.648", 11, 3, 130},
        {"1,234,567,890", 12, 4, 132},
        {"1\xA0"
         "234\xA0"
         "567\xA0"
         "890",
         12, 4, 132},
        {"12345.678.901", 12, 4, 140}, // as wide as the control: still fits
        {"123456789012", 11, 3, 132},
        {"1234567890123", 11, 3, 143}, // does not fit even so
    };
    for (const Spacing& r : spacings) {
        const LedSpacing s = ledSpacing(r.text, 140, m);
        EXPECT_EQ(s.cellPitch, r.cellPitch) << r.text;
        EXPECT_EQ(s.pointPitch, r.pointPitch) << r.text;
        EXPECT_EQ(ledTextWidth(r.text, s), r.width) << r.text;
    }
    // A narrow point keeps the point's size, its left edge at the cell's.
    EXPECT_EQ(ledNarrowPointRect(20, ledMetrics(40)), (PixelRect{20, 34, 26, 38}));
}

} // namespace
} // namespace fli::test
