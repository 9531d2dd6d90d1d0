// The arithmetic of the printed plan's pages: where the chart goes on the first page, how
// many table rows each page holds and how many pages there are. Lengths are in the
// printer's dots. Plain C++, so that a test checks every page break without a printer.
#pragma once

namespace fli {

struct PageMetrics {
    int pageWidth = 0; // the printable area, inside the margins
    int pageHeight = 0;
    int headHeight = 0;   // page 1: the title and the inputs, with the gap under them
    int chartHeight = 0;  // page 1: the chart under the inputs, with the gap under it; 0: none
    int headerHeight = 0; // the table's header row, repeated at the top of every page's table
    int rowHeight = 1;    // one table row; a row is never split across pages
    int footHeight = 0;   // "Стр. N из M" at the foot, with the gap above it
};

struct PagePlan {
    int chartTop = 0;      // page 1
    int firstTableTop = 0; // page 1: where the header row goes
    int footTop = 0;       // every page: where the page number line goes
    int rowsOnFirstPage = 0;
    int rowsPerPage = 1; // every later page
    int pageCount = 1;

    // The first table row on page `page` (0-based) and how many rows it holds out of
    // `rowCount`.
    int firstRow(int page) const;
    int rowsOn(int page, int rowCount) const;
};

// Page 1 holds the inputs, the chart and as many rows as fit under them; the later pages
// hold rows only. Every page holds at least one row but the first, which may be all
// chart; a row taller than a page still gets a page of its own.
PagePlan planPages(const PageMetrics& metrics, int rowCount);

// The chart's height for a page `width` wide: the chart window's proportions at its
// design size, but never more than half of what is left of the page under the inputs.
int chartHeightFor(int width, int roomLeft);

} // namespace fli
