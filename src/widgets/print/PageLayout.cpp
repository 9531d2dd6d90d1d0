#include "PageLayout.h"

#include <algorithm>
#include <cstdint>

namespace fli {

namespace {

// The chart window's client area at its design size.
constexpr std::int64_t kChartDesignWidth = 442;
constexpr std::int64_t kChartDesignHeight = 258;

} // namespace

int PagePlan::firstRow(int page) const {
    if (page <= 0) return 0;
    return rowsOnFirstPage + (page - 1) * rowsPerPage;
}

int PagePlan::rowsOn(int page, int rowCount) const {
    if (page < 0 || page >= pageCount) return 0;
    const int first = firstRow(page);
    const int room = page == 0 ? rowsOnFirstPage : rowsPerPage;
    return std::clamp(rowCount - first, 0, room);
}

PagePlan planPages(const PageMetrics& m, int rowCount) {
    PagePlan plan;
    const int rowHeight = std::max(m.rowHeight, 1);
    plan.chartTop = m.headHeight;
    plan.firstTableTop = m.headHeight + m.chartHeight;
    plan.footTop = std::max(m.pageHeight - m.footHeight, 0);

    const int tableRoom = plan.footTop - m.headerHeight;
    plan.rowsPerPage = std::max(tableRoom / rowHeight, 1);
    const int firstRoom = plan.footTop - plan.firstTableTop - m.headerHeight;
    plan.rowsOnFirstPage = std::clamp(firstRoom / rowHeight, 0, plan.rowsPerPage);

    const int later = std::max(rowCount - plan.rowsOnFirstPage, 0);
    plan.pageCount = 1 + (later + plan.rowsPerPage - 1) / plan.rowsPerPage;
    return plan;
}

int chartHeightFor(int width, int roomLeft) {
    const auto proportional =
        int(std::int64_t(std::max(width, 0)) * kChartDesignHeight / kChartDesignWidth);
    return std::clamp(proportional, 0, std::max(roomLeft / 2, 0));
}

} // namespace fli
