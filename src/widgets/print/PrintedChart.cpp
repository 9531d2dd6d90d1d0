#include "PrintedChart.h"

#include "widgets/core/QtText.h"
#include "widgets/core/VisualElement.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace fli {

namespace {

// The window's labels are "MS Sans Serif" in a cell 8 pixels high; on paper in black, as
// the window's light grey would hardly show on white.
QFont labelFont() {
    QFont font = toQFont(TFontRec{});
    for (int px = 8; px > 1; --px) {
        font.setPixelSize(px);
        if (QFontMetricsF(font).height() <= 8) break;
    }
    return font;
}

} // namespace

void paintPrintedChart(QPainter& painter, const QRectF& area, double unit, const PlanChart& chart) {
    if (unit <= 0 || area.isEmpty()) return;
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(unit, unit);
    painter.setClipRect(QRectF(0, 0, area.width() / unit, area.height() / unit));

    GrapherFrame frame = chart.frame;
    frame.width = int(std::floor(area.width() / unit));
    frame.height = int(std::floor(area.height() / unit));
    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    const GrapherPlan plan = planGrapher(frame, planChartData(chart), [&](std::string_view text) {
        return grapherLabelWidth(metrics, text);
    });

    const PixelRect& r = plan.frame;
    if (!r.empty()) {
        painter.setPen(QPen(toQColor(chart.frameColor), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
    }
    painter.setPen(QPen(toQColor(chart.gridColor), 0.5));
    for (int x : plan.verticalLines)
        painter.drawLine(QPointF(x, frame.marginTop),
                         QPointF(x, frame.height - frame.marginBottom));
    for (int y : plan.horizontalLines)
        painter.drawLine(QPointF(plan.marginLeft, y), QPointF(frame.width - plan.marginRight, y));

    painter.setFont(font);
    painter.setPen(Qt::black);
    const double ascent = metrics.ascent();
    for (const GrapherLabel& label : plan.labels)
        painter.drawText(QPointF(label.x, label.y + ascent), toQString(label.text));

    // As in the window: points on one spot add nothing to the line, so a long plan's line
    // costs no more than the chart's width.
    QPolygonF line;
    const auto& points = chart.points;
    for (const THIGrapher::Point& p : points) {
        if (&p != &points.front() && grapherBeyondRange(plan, p.x)) break;
        const Pixel px = grapherPoint(plan, frame, p.x, p.y);
        const QPointF at(px.x, px.y);
        if (line.isEmpty() || line.last() != at) line << at;
    }
    if (line.size() >= 2) {
        painter.setPen(QPen(toQColor(chart.lineColor), std::max(chart.lineWidth, 1), Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(line);
    }
    painter.restore();
}

} // namespace fli
