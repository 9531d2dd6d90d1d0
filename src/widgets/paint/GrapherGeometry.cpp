#include "GrapherGeometry.h"

#include "formula/NumberText.h"

#include <algorithm>
#include <cmath>

namespace fli {

int nearestPixel(double v) {
    // Far outside any picture, but small enough for QPainter's fixed-point arithmetic.
    constexpr double limit = 1'000'000.0;
    if (std::isnan(v)) return 0;
    return int(roundHalfEven(std::clamp(v, -limit, limit)));
}

namespace {

// A label value: rounded to two decimals.
std::string hundredths(double v) {
    return realToText(roundHalfEven(v * 100) / 100);
}

} // namespace

GrapherPlan planGrapher(const GrapherFrame& f, const GrapherData& d) {
    GrapherPlan plan;
    const double div = std::max(f.divisions, 1);
    const int wc = f.width;
    const int hc = f.height;
    plan.plotWidth = wc - f.marginLeft - f.marginRight;
    plan.plotHeight = hc - f.marginTop - f.marginBottom;

    // The frame rectangle; a window narrower than the margins turns it around.
    plan.frame = {
        std::min(f.marginLeft, wc - f.marginRight), std::min(f.marginTop, hc - f.marginBottom),
        std::max(f.marginLeft, wc - f.marginRight), std::max(f.marginTop, hc - f.marginBottom)};

    plan.gridX = std::max(plan.plotWidth / div, 1.0);

    plan.minY = d.minY;
    double maxY = d.maxY;
    if (d.count == 0) plan.minY = maxY = 0;
    plan.rangeY = maxY - plan.minY;
    if (plan.rangeY == 0) plan.rangeY = 1;

    plan.originX = d.count == 0 ? 0 : roundHalfEven(d.firstX * 100) / 100;
    plan.rangeX = d.count >= 2 ? d.lastX - d.firstX : 1;
    if (plan.rangeX == 0) plan.rangeX = 1; // an X step of 0 puts every point at one x
    const double stepX = d.count >= 2 ? plan.rangeX / div : 0;

    const bool xLabels = plan.gridX > 10;
    const int xLabelTop = hc - f.marginBottom + 1;
    if (xLabels) plan.labels.push_back({f.marginLeft - 2, xLabelTop, realToText(plan.originX)});

    double pos = f.marginLeft;
    double acc = 0;
    for (;;) {
        pos += plan.gridX;
        if (!(pos < wc - f.marginRight + 1)) break;
        const int x = nearestPixel(pos);
        plan.verticalLines.push_back(x);
        acc += stepX;
        if (xLabels)
            plan.labels.push_back(
                {x - 2, xLabelTop, realToText(roundHalfEven(acc * 100) / 100 + plan.originX)});
    }

    const double stepY = d.count >= 1 ? plan.rangeY / div : 0;
    plan.gridY = std::max(plan.plotHeight / div, 1.0);
    acc = plan.minY;
    const bool yLabels = plan.gridY > 12;
    if (yLabels) plan.labels.push_back({2, hc - f.marginBottom - 4, hundredths(plan.minY)});

    pos = hc - f.marginBottom;
    for (;;) {
        pos -= plan.gridY;
        if (!(pos > f.marginTop - 1)) break;
        const int y = nearestPixel(pos);
        plan.horizontalLines.push_back(y);
        acc += stepY;
        if (yLabels) plan.labels.push_back({2, y - 4, hundredths(acc)});
    }
    return plan;
}

Pixel grapherPoint(const GrapherPlan& plan, const GrapherFrame& f, double x, double y) {
    return {nearestPixel((x - plan.originX) * plan.plotWidth / plan.rangeX) + f.marginLeft,
            nearestPixel(plan.plotHeight - (y - plan.minY) * plan.plotHeight / plan.rangeY) +
                f.marginTop};
}

} // namespace fli
