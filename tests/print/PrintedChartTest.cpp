// The chart on paper, drawn into a picture at one pixel a point.
#include "widgets/print/PrintedChart.h"
#include "widgets/core/VisualElement.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace fli::test {
namespace {

QImage printed(const PlanChart& chart) {
    QImage image(510, 298, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPrintedChart(painter, QRectF(0, 0, image.width(), image.height()), 1.0, chart);
    painter.end();
    if (const char* dir = std::getenv("FLI_CHART_PICTURES"))
        image.save(QString::fromUtf8(dir) + "/" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
    return image;
}

// Label ink: dark, and not the line's green.
bool ink(QRgb c) {
    return qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) < 128;
}

bool green(QRgb c) {
    return QColor(c) == toQColor(PlanChart{}.lineColor);
}

// The frame's left and right lines on row `y`.
std::pair<int, int> frameEdges(const QImage& image, int y) {
    const QColor frame = toQColor(PlanChart{}.frameColor);
    int left = -1, right = -1;
    for (int x = 0; x < image.width(); ++x)
        if (QColor(image.pixel(x, y)) == frame) {
            if (left < 0) left = x;
            right = x;
        }
    return {left, right};
}

PlanChart growing(double start, double factor, int months) {
    PlanChart chart;
    double amount = start;
    for (int month = 1; month <= months; ++month) {
        amount *= factor;
        chart.points.push_back({double(month - 1), std::round(amount)});
    }
    return chart;
}

// 1 000 000 at 75 % until the month before the stop: the amounts reach "2.500.000.000".
TEST(PrintedChart, LongAmountLabelsStayLeftOfThePlot) {
    const QImage image = printed(growing(1'000'000, 1.75, 13));
    const int left = frameEdges(image, image.height() / 2).first;
    ASSERT_GT(left, 50);
    int rightmostInk = -1;
    for (int y = 0; y < image.height() - 30; ++y)
        for (int x = 0; x < left; ++x)
            if (ink(image.pixel(x, y))) rightmostInk = std::max(rightmostInk, x);
    EXPECT_GT(rightmostInk, 40); // the labels are there
    EXPECT_LT(rightmostInk, left - 1);
}

// Month 1 on the plot's left edge, the last month on its right edge.
TEST(PrintedChart, TheLineSpansThePlotFromTheFirstMonthToTheLast) {
    const QImage image = printed(growing(1000, 1.45, 12));
    const auto [left, right] = frameEdges(image, image.height() / 2);
    ASSERT_GT(right, left + 100);
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (green(image.pixel(x, y))) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    // The line is 3 wide with round caps: it reaches a pixel or two past its ends.
    EXPECT_NEAR(first, left, 2);
    EXPECT_NEAR(last, right, 2);
}

// One month: no line to draw, but a dot in the middle of the plot.
TEST(PrintedChart, OneMonthIsADotHalfwayAcross) {
    const QImage image = printed(growing(1000, 1.45, 1));
    const auto [left, right] = frameEdges(image, image.height() / 2);
    QRect dot;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (green(image.pixel(x, y))) dot |= QRect(x, y, 1, 1);
    ASSERT_FALSE(dot.isEmpty());
    EXPECT_LE(dot.width(), 4);
    EXPECT_NEAR(dot.center().x(), (left + right) / 2, 2);
}

} // namespace
} // namespace fli::test
