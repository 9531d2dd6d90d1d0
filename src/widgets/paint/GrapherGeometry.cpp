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

// A label value as the real-to-text form writes it, ASCII.
Cp1251Text labelText(double v) {
    return Cp1251Text::fromBytes(realToText(v));
}

// A label value: rounded to two decimals.
Cp1251Text hundredths(double v) {
    return labelText(roundHalfEven(v * 100) / 100);
}

// The X half of a plan at the margins `left` and `right`: the plot width, the vertical
// lines and the X labels.
void planX(GrapherPlan& plan, const GrapherFrame& f, const GrapherData& d, int left, int right) {
    const double div = std::max(f.divisions, 1);
    const int wc = f.width;
    const int hc = f.height;
    plan.marginLeft = left;
    plan.marginRight = right;
    plan.plotWidth = wc - left - right;
    plan.verticalLines.clear();
    plan.labels.clear();

    // The frame rectangle; a window narrower than the margins turns it around.
    plan.frame = {std::min(left, wc - right), std::min(f.marginTop, hc - f.marginBottom),
                  std::max(left, wc - right), std::max(f.marginTop, hc - f.marginBottom)};

    plan.gridX = std::max(plan.plotWidth / div, 1.0);
    plan.originX = d.count == 0 ? 0 : roundHalfEven(d.firstX * 100) / 100;
    plan.rangeX = d.count >= 2 ? d.lastX - d.firstX : 1;
    if (plan.rangeX == 0) plan.rangeX = 1; // an X step of 0 puts every point at one x
    const double stepX = d.count >= 2 ? plan.rangeX / div : 0;

    const bool xLabels = plan.gridX > 10;
    const int xLabelTop = hc - f.marginBottom + 1;
    if (xLabels) plan.labels.push_back({left - 2, xLabelTop, labelText(plan.originX)});

    double pos = left;
    double acc = 0;
    for (;;) {
        pos += plan.gridX;
        if (!(pos < wc - right + 1)) break;
        const int x = nearestPixel(pos);
        plan.verticalLines.push_back(x);
        acc += stepX;
        if (xLabels)
            plan.labels.push_back(
                {x - 2, xLabelTop, labelText(roundHalfEven(acc * 100) / 100 + plan.originX)});
    }
}

} // namespace

GrapherPlan planGrapher(const GrapherFrame& f, const GrapherData& d,
                        const GrapherLabelWidth& labelWidth) {
    GrapherPlan plan;
    const double div = std::max(f.divisions, 1);
    const int hc = f.height;
    plan.plotHeight = hc - f.marginTop - f.marginBottom;

    // The value half first: neither its lines nor its labels depend on the plot's width.
    plan.minY = d.minY;
    double maxY = d.maxY;
    if (d.count == 0) plan.minY = maxY = 0;
    plan.rangeY = maxY - plan.minY;
    if (plan.rangeY == 0) plan.rangeY = 1;

    std::vector<GrapherLabel> yLabels;
    const double stepY = d.count >= 1 ? plan.rangeY / div : 0;
    plan.gridY = std::max(plan.plotHeight / div, 1.0);
    double acc = plan.minY;
    const bool showY = plan.gridY > 12;
    if (showY) yLabels.push_back({2, hc - f.marginBottom - 4, hundredths(plan.minY)});

    double pos = hc - f.marginBottom;
    for (;;) {
        pos -= plan.gridY;
        if (!(pos > f.marginTop - 1)) break;
        const int y = nearestPixel(pos);
        plan.horizontalLines.push_back(y);
        acc += stepY;
        if (showY) yLabels.push_back({2, y - 4, hundredths(acc)});
    }

    // The left margin holds the widest value label, a clear gap, and the X origin label's
    // 2 pixels left of the frame's left line.
    int left = f.marginLeft;
    if (labelWidth)
        for (const GrapherLabel& l : yLabels)
            left = std::max(left, l.x + labelWidth(l.text) + kGrapherLabelGap + 2);

    // The right margin holds the last X label, written 2 pixels left of the last line,
    // which lies on the frame's right edge. Growing it moves that line by the same amount
    // (give or take the rounding of the spacing), so a few rounds settle it.
    int right = f.marginRight;
    planX(plan, f, d, left, right);
    for (int round = 0; labelWidth && round < 4 && plan.labels.size() > 1; ++round) {
        const GrapherLabel& last = plan.labels.back();
        const int beyond = last.x + labelWidth(last.text) - f.width;
        if (beyond <= 0) break;
        right += beyond;
        planX(plan, f, d, left, right);
    }

    plan.labels.insert(plan.labels.end(), yLabels.begin(), yLabels.end());
    return plan;
}

Pixel grapherPoint(const GrapherPlan& plan, const GrapherFrame& f, double x, double y) {
    return {nearestPixel((x - plan.originX) * plan.plotWidth / plan.rangeX) + plan.marginLeft,
            nearestPixel(plan.plotHeight - (y - plan.minY) * plan.plotHeight / plan.rangeY) +
                f.marginTop};
}

double grapherValueX(const GrapherPlan& plan, int x) {
    if (plan.plotWidth <= 0) return plan.originX;
    return plan.originX + double(x - plan.marginLeft) * plan.rangeX / plan.plotWidth;
}

bool grapherInPlot(const GrapherPlan& plan, int x, int y) {
    const PixelRect& r = plan.frame;
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

} // namespace fli
