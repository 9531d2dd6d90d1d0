// The arithmetic of the printed plan's pages: where the chart goes on the first page, how
// the table flows in side-by-side bands of rows, how many rows each page holds and how
// many pages there are. Lengths are in the printer's dots. Plain C++, so that a test
// checks every page break without a printer.
#pragma once

namespace fli {

struct PageMetrics {
    int pageWidth = 0; // the printable area, inside the margins
    int pageHeight = 0;
    int headHeight = 0;   // page 1: the title, the inputs and the summary, with the gap under them
    int chartHeight = 0;  // page 1: the chart under the head, with the gap under it; 0: none
    int headerHeight = 0; // the table's header row, at the top of every band
    int rowHeight = 1;    // one table row; a row is never split across pages
    int footHeight = 0;   // "Стр. N из M" at the foot, with the gap above it
    int bandWidth = 1;    // one band of the table: its columns side by side
    int bandGap = 0;      // between two bands
};

// The rows of one band of one page: `count` rows from `first`.
struct BandRows {
    int first = 0;
    int count = 0;
    bool operator==(const BandRows&) const = default;
};

struct PagePlan {
    int chartTop = 0;      // page 1
    int firstTableTop = 0; // page 1: where the bands' header rows go
    int footTop = 0;       // every page: where the page number line goes
    int bands = 1;         // side by side on every page
    int bandPitch = 1;     // from one band's left edge to the next one's
    int bandRowsOnFirstPage = 0;
    int bandRowsPerPage = 1; // every later page
    int rowsOnFirstPage = 0;
    int rowsPerPage = 1;
    int pageCount = 1;

    // The first table row on page `page` (0-based) and how many rows it holds out of
    // `rowCount`.
    int firstRow(int page) const;
    int rowsOn(int page, int rowCount) const;
    // The rows in band `band` (0-based, from the left) of page `page`: a band is filled
    // top to bottom before the next one to its right begins.
    BandRows bandRows(int page, int band, int rowCount) const;
    // The left edge of band `band`.
    int bandLeft(int band) const { return band * bandPitch; }
};

// Page 1 holds the head, the chart and as many rows as fit under them; the later pages
// hold rows only. As many bands go side by side as the page's width holds, at least one.
// Every page holds at least one row but the first, which may be all chart; a row taller
// than a page still gets a page of its own.
PagePlan planPages(const PageMetrics& metrics, int rowCount);

// The chart's height for a page `width` wide: the proportions of the chart's design size
// (`designWidth` x `designHeight`), but never more than half of what is left of the page
// under the head.
int chartHeightFor(int width, int roomLeft, int designWidth, int designHeight);

} // namespace fli
