#include "PlanPainter.h"

#include "PageLayout.h"
#include "PrintedChart.h"
#include "runtime/Cp1251.h"
#include "widgets/controls/StringTableModel.h"
#include "widgets/core/QtText.h"
#include "widgets/core/VisualElement.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace fli {

namespace {

// Sizes in points.
constexpr double kTitlePoints = 14;
constexpr double kTextPoints = 10;
constexpr double kFootPoints = 9;
constexpr double kGapPoints = 10;       // under the inputs, under the chart, above the foot
constexpr double kCellMarginPoints = 3; // either side of a cell's text
constexpr double kChartPixelPoints = 1; // one of the chart window's pixels, on paper

QFont printFont(const TFontRec& rec, double points, bool bold) {
    QFont font = toQFont(rec);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The table's columns on this page size: each as wide as its widest text, header
// included, and never narrower than in the window.
struct TableGeometry {
    QFont font;
    std::vector<int> widths;
    int padding = 0;
    int rowHeight = 1;
    int width() const { return std::accumulate(widths.begin(), widths.end(), 0); }
};

TableGeometry measureTable(const PlanDocument& doc, QPaintDevice& device, double points) {
    TableGeometry t;
    t.font = printFont(doc.tableFont, points, (doc.tableFont.style & fsBold) != 0);
    const QFontMetricsF metrics(t.font, &device);
    CharAdvances advances;
    for (int b = 0; b < 256; ++b) {
        const char32_t u = cp1251ToUnicode(static_cast<unsigned char>(b));
        advances.set(static_cast<unsigned char>(b),
                     u ? metrics.horizontalAdvance(QChar(char16_t(u))) : 0.0);
    }
    const double dot = device.logicalDpiX() / 72.0;
    t.padding = int(std::ceil(2 * kCellMarginPoints * dot));
    t.rowHeight = std::max(int(std::ceil(metrics.height() * 1.35)), 1);
    const double screenPixel = device.logicalDpiX() / 96.0;
    std::vector<std::string> captions;
    for (const TableColumn& column : doc.columns) {
        t.widths.push_back(int(std::ceil(column.width * screenPixel)));
        captions.push_back(column.caption);
    }
    widenColumns(t.widths, captions, advances, t.padding);
    for (const auto& row : doc.rows)
        widenColumns(t.widths, row, advances, t.padding);
    return t;
}

// The table at the document's own size, or smaller until it fits the page's width: a
// column is never cut.
TableGeometry fitTable(const PlanDocument& doc, QPaintDevice& device, int pageWidth) {
    double points = doc.tableFont.size > 0 ? doc.tableFont.size : kTextPoints;
    TableGeometry t = measureTable(doc, device, points);
    for (int attempt = 0; attempt < 8 && t.width() > pageWidth && pageWidth > 0; ++attempt) {
        points *= 0.97 * pageWidth / t.width();
        t = measureTable(doc, device, points);
    }
    return t;
}

Qt::Alignment cellAlignment(const PlanDocument& doc, std::size_t column) {
    if (column >= doc.columns.size()) return Qt::AlignLeft | Qt::AlignVCenter;
    return cellAlignment(column, doc.columns[column].align);
}

// The texts of one line of the table: the header or a row.
void paintTableLine(QPainter& painter, const PlanDocument& doc, const TableGeometry& t, int top,
                    const std::vector<std::string>& cells) {
    int x = 0;
    const int half = t.padding / 2;
    for (std::size_t c = 0; c < t.widths.size(); ++c) {
        const int w = t.widths[c];
        if (c < cells.size() && !cells[c].empty())
            painter.drawText(QRectF(x + half, top, w - t.padding, t.rowHeight),
                             cellAlignment(doc, c), toQString(cells[c]));
        x += w;
    }
}

// The grid of a page's part of the table: `lines` lines (the header included) from `top`.
void paintTableGrid(QPainter& painter, const TableGeometry& t, int top, int lines) {
    const int width = t.width();
    const int bottom = top + lines * t.rowHeight;
    for (int y = top; y <= bottom; y += t.rowHeight)
        painter.drawLine(QPointF(0, y), QPointF(width, y));
    int x = 0;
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

    const TableGeometry table = fitTable(doc, device, pageWidth);
    std::vector<std::string> header;
    for (const TableColumn& column : doc.columns)
        header.push_back(column.caption);

    PageMetrics m;
    m.pageWidth = pageWidth;
    m.pageHeight = pageHeight;
    m.headHeight = titleHeight + int(doc.inputLines.size()) * lineHeight + gap;
    m.footHeight = footLine + gap;
    const int chartHeight = chartHeightFor(pageWidth, pageHeight - m.headHeight - m.footHeight);
    m.chartHeight = chartHeight > 0 ? chartHeight + gap : 0;
    m.headerHeight = table.rowHeight;
    m.rowHeight = table.rowHeight;
    const int rowCount = int(doc.rows.size());
    const PagePlan plan = planPages(m, rowCount);

    const QPen rule(QColor(128, 128, 128), 0.5 * dot);
    for (int page = 0; page < plan.pageCount; ++page) {
        if (page > 0 && !device.newPage()) return false;
        if (page == 0) {
            painter.setPen(Qt::black);
            painter.setFont(titleFont);
            painter.drawText(QRectF(0, 0, pageWidth, titleHeight), Qt::AlignLeft | Qt::AlignTop,
                             toQString(doc.title));
            painter.setFont(textFont);
            int y = titleHeight;
            for (const std::string& line : doc.inputLines) {
                painter.drawText(QRectF(0, y, pageWidth, lineHeight),
                                 Qt::AlignLeft | Qt::AlignVCenter, toQString(line));
                y += lineHeight;
            }
            if (chartHeight > 0)
                paintPrintedChart(painter, QRectF(0, plan.chartTop, pageWidth, chartHeight),
                                  kChartPixelPoints * dot, doc.chart);
        }

        const int rows = plan.rowsOn(page, rowCount);
        if (rows > 0) {
            const int tableTop = page == 0 ? plan.firstTableTop : 0;
            painter.setFont(table.font);
            painter.setPen(Qt::black);
            paintTableLine(painter, doc, table, tableTop, header);
            const int first = plan.firstRow(page);
            int top = tableTop + table.rowHeight;
            for (int r = first; r < first + rows; ++r, top += table.rowHeight)
                paintTableLine(painter, doc, table, top, doc.rows[std::size_t(r)]);
            painter.setPen(rule);
            paintTableGrid(painter, table, tableTop, rows + 1);
        }

        painter.setPen(Qt::black);
        painter.setFont(footFont);
        painter.drawText(QRectF(0, plan.footTop + gap, pageWidth, footLine),
                         Qt::AlignHCenter | Qt::AlignVCenter,
                         toQString(planPageFoot(page + 1, plan.pageCount)));
        if (progress && !progress(page + 1, plan.pageCount)) return false;
    }
    return painter.end();
}

} // namespace fli
