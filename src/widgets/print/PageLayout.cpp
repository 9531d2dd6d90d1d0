/*
 * Turns measured lengths into a PagePlan and counts rows from it. planPages fixes the bands and
 * the rows per band and per page once; firstRow, rowsOn and bandRows then work from those figures
 * alone, with page 0 the only page holding a count of its own.
 */
#include "PageLayout.h"

#include <algorithm>
#include <cstdint>

namespace fli {

int PagePlan::firstRow(int page) const {
    if (page <= 0) return 0;
    return rowsOnFirstPage + (page - 1) * rowsPerPage;
}

int PagePlan::rowsOn(int page, int rowCount) const {
    if (page < 0 || page >= pageCount) return 0;
    const int first = firstRow(page);
    const int room = page == 0 ? rowsOnFirstPage : rowsPerPage;
    // Clamped, so a page past the rows holds 0 and the last holds only the rest: with 250 rows at
    // 60 then 90 a page, page 3 starts at 240 and holds 10.
    return std::clamp(rowCount - first, 0, room);
}

BandRows PagePlan::bandRows(int page, int band, int rowCount) const {
    const int onPage = rowsOn(page, rowCount);
    if (band < 0 || band >= bands) return {firstRow(page) + (band < 0 ? 0 : onPage), 0};
    const int perBand = page == 0 ? bandRowsOnFirstPage : bandRowsPerPage;
    // An empty band begins where the page's rows end.
    const int before = std::min(band * perBand, onPage);
    return {firstRow(page) + before, std::min(onPage - before, perBand)};
}

PagePlan planPages(const PageMetrics& m, int rowCount) {
    PagePlan plan;
    const int rowHeight = std::max(m.rowHeight, 1);
    plan.chartTop = m.headHeight;
    plan.firstTableTop = m.headHeight + m.chartHeight;
    plan.footTop = std::max(m.pageHeight - m.footHeight, 0);

    plan.bandPitch = std::max(m.bandWidth, 1) + std::max(m.bandGap, 0);
    // One gap is added because the last band needs none after it: 1000 dots, 300-dot bands and
    // 50-dot gaps give 1050 / 350 = 3 bands.
    plan.bands = std::max((m.pageWidth + std::max(m.bandGap, 0)) / plan.bandPitch, 1);

    const int tableRoom = plan.footTop - m.headerHeight;
    plan.bandRowsPerPage = std::max(tableRoom / rowHeight, 1);
    const int firstRoom = plan.footTop - plan.firstTableTop - m.headerHeight;
    // Negative when the head and the chart fill page 1, which then holds no rows.
    plan.bandRowsOnFirstPage = std::clamp(firstRoom / rowHeight, 0, plan.bandRowsPerPage);
    plan.rowsPerPage = plan.bands * plan.bandRowsPerPage;
    plan.rowsOnFirstPage = plan.bands * plan.bandRowsOnFirstPage;

    const int later = std::max(rowCount - plan.rowsOnFirstPage, 0);
    plan.pageCount = 1 + (later + plan.rowsPerPage - 1) / plan.rowsPerPage;
    return plan;
}

int chartHeightFor(int width, int roomLeft, int designWidth, int designHeight) {
    if (designWidth <= 0 || designHeight <= 0) return 0;
    const auto proportional = int(std::int64_t(std::max(width, 0)) * designHeight / designWidth);
    return std::clamp(proportional, 0, std::max(roomLeft / 2, 0));
}

} // namespace fli
