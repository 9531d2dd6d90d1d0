/*
 * Draws a PlanDocument page after page onto a paged device. The table is measured first for that
 * device: every Windows-1251 byte gets its advance in the print font, the columns widen to their
 * widest text, and the font shrinks until one band fits the page's width. The measured heights and
 * widths go into planPages, and the page loop then draws the head and the chart on page 0, each
 * band's header, rows and grid, and the foot, telling `progress` after each page.
 */
#include "PlanPainter.h"

#include "PageLayout.h"
#include "PrintedChart.h"
#include "runtime/Cp1251.h"
#include "widgets/controls/StringTableModel.h"
#include "widgets/core/VisualElement.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace fli {

namespace {

// Sizes in points.
constexpr double kTitlePoints = 14;
constexpr double kTextPoints = 10;
constexpr double kFootPoints = 9;
constexpr double kGapPoints = 10;       // under the head, under the chart, above the foot,
                                        // between two bands of the table
constexpr double kCellMarginPoints = 3; // either side of a cell's text

// Every print font starts from toQFont(rec); only the size and the weight are set here.
QFont printFont(const TFontRec& rec, double points, bool bold) {
    QFont font = toQFont(rec);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A character of the document as the table in the window measures it: by its Windows-1251
// byte, which each of them has.
constexpr auto cp1251Byte = [](QChar c) { return unicodeToCp1251(c.unicode()); };

// The table's columns on this page size: each as wide as its widest text, header
// included, and never narrower than in the window.
struct TableGeometry {
    QFont font;
    // Indexed by Windows-1251 byte; placing the text and widening the columns both read it, so the
    // two agree.
    CharAdvances advances;
    std::vector<int> widths;
    // Both sides' cell margins together, in device dots.
    int padding = 0;
    int rowHeight = 1;
    double baseline = 0; // from a line's top
    int width() const { return std::accumulate(widths.begin(), widths.end(), 0); }
};

TableGeometry measureTable(const PlanDocument& doc, QPaintDevice& device, double points) {
    TableGeometry t;
    t.font = printFont(doc.tableFont, points, (doc.tableFont.style & fsBold) != 0);
    const QFontMetricsF metrics(t.font, &device);
    CharAdvances& advances = t.advances;
    // A byte with no Unicode character advances 0.
    for (int b = 0; b < 256; ++b) {
        const char32_t u = cp1251ToUnicode(static_cast<unsigned char>(b));
        advances.set(static_cast<unsigned char>(b),
                     u ? metrics.horizontalAdvance(QChar(char16_t(u))) : 0.0);
    }
    const double dot = device.logicalDpiX() / 72.0;
    // dot is device dots per point: at 720 dpi it is 10, so 3-point margins on both sides give a
    // padding of 60.
    t.padding = int(std::ceil(2 * kCellMarginPoints * dot));
    t.rowHeight = std::max(int(std::ceil(metrics.height() * 1.25)), 1);
    // Centres the span from ascent to descent in the row: a 100-dot row with ascent 70 and descent
    // 20 puts the baseline at 75.
    t.baseline = (t.rowHeight + metrics.ascent() - metrics.descent()) / 2;
    const double screenPixel = device.logicalDpiX() / 96.0;
    std::vector<QString> captions;
    for (const PlanColumn& column : doc.columns) {
        // The window's width in screen pixels, at 96 per inch, is each column's floor: 80 pixels
        // become 600 dots at 720 dpi.
        t.widths.push_back(int(std::ceil(column.width * screenPixel)));
        captions.push_back(column.caption);
    }
    // Captions first, then every row, so that the widths cover the header and each cell.
    widenColumns(t.widths, captions, advances, t.padding, cp1251Byte);
    for (const auto& row : doc.rows)
        widenColumns(t.widths, row, advances, t.padding, cp1251Byte);
    return t;
}

// The table at the document's own size, or smaller until one band fits the page's width: a
// column is never cut.
TableGeometry fitTable(const PlanDocument& doc, QPaintDevice& device, int pageWidth) {
    // A font without a size prints at 10 points.
    double points = doc.tableFont.size > 0 ? doc.tableFont.size : kTextPoints;
    TableGeometry t = measureTable(doc, device, points);
    for (int attempt = 0; attempt < 8 && t.width() > pageWidth && pageWidth > 0; ++attempt) {
        // The 0.97 aims below the page, since the padding and the window's floor widths do not
        // shrink with the font: a table 1200 wide on a page 1000 wide scales by about 0.81. After
        // 8 tries the last measure stands, even if it is still too wide.
        points *= 0.97 * pageWidth / t.width();
        t = measureTable(doc, device, points);
    }
    return t;
}

Qt::Alignment cellAlignment(const PlanDocument& doc, std::size_t column) {
    if (column >= doc.columns.size()) return Qt::AlignLeft | Qt::AlignVCenter;
    return cellAlignment(column, doc.columns[column].align);
}

// The texts of one line of a band from `left`: the header or a row. Each text is placed by
// its characters' advances and drawn at a point, which spares the PDF writer a text layout
// per cell; the columns were made wide enough for those advances.
void paintTableLine(QPainter& painter, const PlanDocument& doc, const TableGeometry& t, int left,
                    int top, const std::vector<QString>& cells) {
    int x = left;
    const int half = t.padding / 2;
    for (std::size_t c = 0; c < t.widths.size(); ++c) {
        const int w = t.widths[c];
        if (c < cells.size() && !cells[c].isEmpty()) {
            const Qt::Alignment align = cellAlignment(doc, c);
            // room is the cell's free width after its margins; right alignment shifts the text by
            // all of it, centring by half: a 500-dot cell with 50 of padding and 300 of text
            // leaves 150.
            const int room = w - t.padding - textAdvance(cells[c], t.advances, cp1251Byte);
            const double shift = align & Qt::AlignRight     ? room
                                 : align & Qt::AlignHCenter ? room / 2.0
                                                            : 0.0;
            painter.drawText(QPointF(x + half + shift, top + t.baseline), cells[c]);
        }
        // x moves on for empty and missing cells too, so every column keeps its place.
        x += w;
    }
}

// The grid of a band: `lines` lines (the header included) from `left`, `top`; every line
// boxed, the last one too.
void paintTableGrid(QPainter& painter, const TableGeometry& t, int left, int top, int lines) {
    // y runs up to the bottom inclusive: 3 lines get 4 rules.
    const int bottom = top + lines * t.rowHeight;
    for (int y = top; y <= bottom; y += t.rowHeight)
        painter.drawLine(QPointF(left, y), QPointF(left + t.width(), y));
    int x = left;
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    for (int w : t.widths) {
        x += w;
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    }
}

} // namespace

bool paintPlan(QPagedPaintDevice& device, const PlanDocument& doc, const PageProgress& progress) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const int pageWidth = device.width();
    const int pageHeight = device.height();
    const double dot = device.logicalDpiY() / 72.0;
    const int gap = int(std::ceil(kGapPoints * dot));

    const QFont titleFont = printFont(doc.tableFont, kTitlePoints, true);
    const QFont textFont = printFont(doc.tableFont, kTextPoints, false);
    const QFont footFont = printFont(doc.tableFont, kFootPoints, false);
    const QFontMetricsF titleMetrics(titleFont, &device);
    const QFontMetricsF textMetrics(textFont, &device);
    const QFontMetricsF footMetrics(footFont, &device);
    const int titleHeight = int(std::ceil(titleMetrics.height() * 1.5));
    const int lineHeight = int(std::ceil(textMetrics.lineSpacing() * 1.2));
    const int footLine = int(std::ceil(footMetrics.height()));
    // Half a gap parts the inputs from the summary, only when there is a summary.
    const int summaryTop = titleHeight + int(doc.inputLines.size()) * lineHeight +
                           (doc.summaryLines.empty() ? 0 : gap / 2);

    const TableGeometry table = fitTable(doc, device, pageWidth);
    std::vector<QString> header;
    for (const PlanColumn& column : doc.columns)
        header.push_back(column.caption);

    PageMetrics m;
    m.pageWidth = pageWidth;
    m.pageHeight = pageHeight;
    m.headHeight = summaryTop + int(doc.summaryLines.size()) * lineHeight + gap;
    m.footHeight = footLine + gap;
    // No points, no chart; else the design's proportions, at most half of the page left between
    // the head and the foot.
    const int chartHeight =
        doc.chart.points.empty()
            ? 0
            : chartHeightFor(pageWidth, pageHeight - m.headHeight - m.footHeight,
                             doc.chart.designWidth, doc.chart.designHeight);
    m.chartHeight = chartHeight > 0 ? chartHeight + gap : 0;
    m.headerHeight = table.rowHeight;
    m.rowHeight = table.rowHeight;
    m.bandWidth = table.width();
    m.bandGap = gap;
    const int rowCount = int(doc.rows.size());
    const PagePlan plan = planPages(m, rowCount);

    const auto paintLines = [&](int top, const std::vector<QString>& lines) {
        for (const QString& line : lines) {
            painter.drawText(QRectF(0, top, pageWidth, lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, line);
            top += lineHeight;
        }
    };

    const QPen rule(QColor(128, 128, 128), 0.5 * dot);
    for (int page = 0; page < plan.pageCount; ++page) {
        // The first page is there once begin succeeded; each later one needs newPage, and its
        // failure ends the work.
        if (page > 0 && !device.newPage()) return false;
        if (page == 0) {
            painter.setPen(Qt::black);
            painter.setFont(titleFont);
            painter.drawText(QRectF(0, 0, pageWidth, titleHeight), Qt::AlignLeft | Qt::AlignTop,
                             doc.title);
            painter.setFont(textFont);
            paintLines(titleHeight, doc.inputLines);
            paintLines(summaryTop, doc.summaryLines);
            if (chartHeight > 0)
                paintPrintedChart(painter, QRectF(0, plan.chartTop, pageWidth, chartHeight), dot,
                                  doc.chart);
        }

        const int tableTop = page == 0 ? plan.firstTableTop : 0;
        for (int b = 0; b < plan.bands; ++b) {
            const BandRows band = plan.bandRows(page, b, rowCount);
            // Bands fill from the left, so the first empty band means none to its right has rows.
            if (band.count == 0) break;
            const int left = plan.bandLeft(b);
            // Font and pen are set again for each band, since the grid before it left the grey
            // rule in the painter.
            painter.setFont(table.font);
            painter.setPen(Qt::black);
            paintTableLine(painter, doc, table, left, tableTop, header);
            int top = tableTop + table.rowHeight;
            for (int r = band.first; r < band.first + band.count; ++r, top += table.rowHeight)
                paintTableLine(painter, doc, table, left, top, doc.rows[std::size_t(r)]);
            painter.setPen(rule);
            paintTableGrid(painter, table, left, tableTop, band.count + 1);
        }

        painter.setPen(Qt::black);
        painter.setFont(footFont);
        // footTop plus a gap, since the foot's height includes the gap above its line.
        painter.drawText(QRectF(0, plan.footTop + gap, pageWidth, footLine),
                         Qt::AlignHCenter | Qt::AlignVCenter,
                         doc.pageFoot.arg(page + 1).arg(plan.pageCount));
        // Heard after each page is drawn; false stops the work before the next page.
        if (progress && !progress(page + 1, plan.pageCount)) return false;
    }
    return painter.end();
}

} // namespace fli
