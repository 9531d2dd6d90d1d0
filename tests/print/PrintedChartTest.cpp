// The chart on paper, drawn into a picture at one pixel a window pixel.
#include "widgets/print/PrintedChart.h"
#include "widgets/core/VisualElement.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace fli::test {
namespace {

QImage printed(const PlanChart& chart) {
    QImage image(442, 258, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPrintedChart(painter, QRectF(0, 0, image.width(), image.height()), 1.0, chart);
    return image;
}

// Label ink: dark, and not the line's green.
bool ink(QRgb c) {
    return qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) < 128;
}

// The first column of the frame's left line on row `y`.
int frameLeft(const QImage& image, int y) {
    const PlanChart chart;
    for (int x = 0; x < image.width(); ++x)
        if (QColor(image.pixel(x, y)) == toQColor(chart.frameColor)) return x;
    return -1;
}

// 1 000 000 at 75 % until the month before the stop: ten steps up the value axis reads
// "1312667056.36", a label far wider than the frame's usual margin.
TEST(PrintedChart, LongValueLabelsStayLeftOfThePlot) {
    PlanChart chart;
    double amount = 1'000'000;
    for (int month = 1; month <= 13; ++month) {
        amount *= 1.75;
        chart.points.push_back({double(month), std::round(amount)});
    }
    const QImage image = printed(chart);
    const int left = frameLeft(image, image.height() / 2);
    ASSERT_GT(left, 50);
    int rightmostInk = -1;
    for (int y = 0; y < image.height() - 15; ++y)
        for (int x = 0; x < left; ++x)
            if (ink(image.pixel(x, y))) rightmostInk = std::max(rightmostInk, x);
    EXPECT_GT(rightmostInk, 40); // the labels are there
    EXPECT_LT(rightmostInk, left - 1);
}

// Short labels keep the window's margin.
TEST(PrintedChart, ShortLabelsKeepTheUsualMargin) {
    PlanChart chart;
    for (int month = 1; month <= 12; ++month)
        chart.points.push_back({double(month), double(month * 100)});
    EXPECT_EQ(frameLeft(printed(chart), 129), 50);
}

} // namespace
} // namespace fli::test
