#include "PrintedChart.h"

#include "ChartAxes.h"
#include "runtime/AmountText.h"
#include "widgets/core/QtText.h"
#include "widgets/core/VisualElement.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace fli {

namespace {

// Sizes in points: the painter works in points inside the chart's area.
constexpr int kLabelPoints = 8;
constexpr double kTickGap = 3;    // between a label and its axis
constexpr double kLabelSpace = 6; // at least between two month labels
constexpr int kMostMonthLabels = 12;
constexpr int kMostAmountLabels = 6;

QFont chartFont(bool bold) {
    QFont font = toQFont(TFontRec{Cp1251Text("Arial"), 8, 0, clBlack, 204});
    font.setPixelSize(kLabelPoints);
    font.setBold(bold);
    return font;
}

// Where a value lies between an axis' ends, 0 to 1; an axis of one value puts it halfway.
double along(const AxisTicks& axis, double v) {
    if (axis.high == axis.low) return 0.5;
    return (v - double(axis.low)) / double(axis.high - axis.low);
}

} // namespace

void paintPrintedChart(QPainter& painter, const QRectF& area, double unit, const PlanChart& chart) {
    if (unit <= 0 || area.isEmpty()) return;
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(unit, unit);
    const double width = area.width() / unit;
    const double height = area.height() / unit;
    painter.setClipRect(QRectF(0, 0, width, height));

    const QFont labelFont = chartFont(false);
    const QFont titleFont = chartFont(true);
    const QFontMetricsF labels(labelFont);
    const QFontMetricsF titles(titleFont);
    const double lineHeight = std::max(labels.height(), titles.height());

    // The plot's height first: the amount labels depend on it, the left margin on them.
    const double top = lineHeight + labels.height() / 2;
    const double bottom = height - kTickGap - labels.height() - lineHeight;
    const double plotHeight = std::max(bottom - top, 1.0);
    const GrapherData data = planChartData(chart);
    const int amountRoom = int(plotHeight / (2 * labels.height())) + 1;
    const AxisTicks amounts =
        amountAxis(std::llround(std::floor(data.minY)), std::llround(std::ceil(data.maxY)),
                   std::min(amountRoom, kMostAmountLabels));
    std::vector<QString> amountTexts;
    double widest = 0;
    for (std::int64_t v : amounts.ticks) {
        amountTexts.push_back(toQString(groupedAmount(v, chart.style)));
        widest = std::max(widest, labels.horizontalAdvance(amountTexts.back()));
    }

    const int months = int(chart.points.size());
    const QString lastMonth = QString::number(std::max(months, 1));
    const double monthLabel = labels.horizontalAdvance(lastMonth);
    const double left = widest + 2 * kTickGap;
    const double right = width - monthLabel / 2 - kTickGap;
    const double plotWidth = std::max(right - left, 1.0);
    const int monthRoom = int(plotWidth / (1.5 * (monthLabel + kLabelSpace))) + 1;
    const AxisTicks monthTicks = monthAxis(months, std::min(monthRoom, kMostMonthLabels));

    const auto xOf = [&](double month) { return left + along(monthTicks, month) * plotWidth; };
    const auto yOf = [&](double amount) { return bottom - along(amounts, amount) * plotHeight; };

    // The grid at every tick, the frame around it.
    painter.setPen(QPen(toQColor(chart.gridColor), 0.5));
    for (std::int64_t m : monthTicks.ticks)
        painter.drawLine(QPointF(xOf(double(m)), top), QPointF(xOf(double(m)), bottom));
    for (std::int64_t v : amounts.ticks)
        painter.drawLine(QPointF(left, yOf(double(v))), QPointF(right, yOf(double(v))));
    painter.setPen(QPen(toQColor(chart.frameColor), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(left, top, plotWidth, plotHeight));

    // The labels, dark on paper, and the axes' titles.
    painter.setPen(Qt::black);
    painter.setFont(labelFont);
    for (std::size_t i = 0; i < amounts.ticks.size(); ++i) {
        const double y = yOf(double(amounts.ticks[i]));
        painter.drawText(QRectF(0, y - labels.height() / 2, left - kTickGap, labels.height()),
                         Qt::AlignRight | Qt::AlignVCenter, amountTexts[i]);
    }
    const double labelTop = bottom + kTickGap;
    for (std::int64_t m : monthTicks.ticks) {
        const QString text = QString::number(m);
        const double w = labels.horizontalAdvance(text);
        painter.drawText(QRectF(xOf(double(m)) - w, labelTop, 2 * w, labels.height()),
                         Qt::AlignHCenter | Qt::AlignTop, text);
    }
    painter.setFont(titleFont);
    painter.drawText(QRectF(0, 0, width, lineHeight), Qt::AlignLeft | Qt::AlignTop,
                     chart.amountTitle);
    painter.drawText(QRectF(left, labelTop + labels.height(), plotWidth, lineHeight),
                     Qt::AlignHCenter | Qt::AlignTop, chart.monthTitle);

    // The line, one point a month from month 1. Points on one spot add nothing to it, so a
    // long plan's line costs no more than the chart's width.
    QPolygonF line;
    for (std::size_t i = 0; i < chart.points.size(); ++i) {
        const QPointF at(std::round(xOf(double(i + 1)) * 4) / 4,
                         std::round(yOf(chart.points[i].y) * 4) / 4);
        if (line.isEmpty() || line.last() != at) line << at;
    }
    painter.setPen(QPen(toQColor(chart.lineColor), std::max(chart.lineWidth, 1), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    if (line.size() >= 2)
        painter.drawPolyline(line);
    else if (line.size() == 1)
        painter.drawPoint(line.front()); // one month: a dot
    painter.restore();
}

} // namespace fli
