// The arithmetic of the chart picture: frame, grid spacings, value and X ranges, the
// grid lines with their labels, and the mapping of a point to its pixel. Plain C++, so
// that a test can check every position without a window.
#pragma once

#include "Raster.h"
#include "runtime/Cp1251.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fli {

struct GrapherFrame {
    int width = 0; // the control's client size
    int height = 0;
    int marginLeft = 50;
    int marginRight = 17;
    int marginTop = 4;
    int marginBottom = 15;
    int divisions = 11; // below 1 counts as 1
};

// What the picture needs to know of the points.
struct GrapherData {
    std::size_t count = 0;
    double firstX = 0;
    double lastX = 0;
    double minY = 0; // the fixed range, or the smallest and largest y of the points
    double maxY = 0;
};

struct GrapherLabel {
    int x = 0; // top-left corner of the text
    int y = 0;
    Cp1251Text text;
    bool operator==(const GrapherLabel&) const = default;
};

struct GrapherPlan {
    int marginLeft = 0; // the frame's margins, grown where a label needs the room
    int marginRight = 0;
    int plotWidth = 0;  // PW
    int plotHeight = 0; // PH
    double gridX = 1;   // GX
    double gridY = 1;   // GY
    double minY = 0;
    double rangeY = 1;                // YR, never 0
    double originX = 0;               // X0
    double rangeX = 1;                // XR, never 0
    PixelRect frame;                  // outline drawn on its left, top, right - 1 and bottom - 1
    std::vector<int> verticalLines;   // x of each line from marginTop to height - marginBottom
    std::vector<int> horizontalLines; // y of each line from marginLeft to width - marginRight
    std::vector<GrapherLabel> labels; // X labels first, then Y labels
};

// How many pixels a label's text covers to the right of its x.
using GrapherLabelWidth = std::function<int(const Cp1251Text& text)>;

// Everything of a redraw but the data line. With `labelWidth`, the margins grow so that
// every label is whole and clear of the plot: the left one to the widest value label
// (and the X origin label beside it), the right one to the last X label. A chart whose
// labels fit keeps the frame's margins, and so its picture, to the pixel.
GrapherPlan planGrapher(const GrapherFrame& frame, const GrapherData& data,
                        const GrapherLabelWidth& labelWidth = {});

// Where a point lies in the picture.
Pixel grapherPoint(const GrapherPlan& plan, const GrapherFrame& frame, double x, double y);

// The X value under the pixel column `x`: where a point of that X would be drawn. The
// X origin where the plot has no width.
double grapherValueX(const GrapherPlan& plan, int x);

// Whether the pixel (x, y) lies over the plot: within the frame, its outline included, or
// on the column and the row just past it, where the last and the lowest points lie.
bool grapherInPlot(const GrapherPlan& plan, int x, int y);

// The columns kept clear between a value label and the X origin label under the frame's
// left line, which starts 2 pixels left of it.
constexpr int kGrapherLabelGap = 1;

// Whether the data line stops before a point with this x (it lies beyond the X range).
inline bool grapherBeyondRange(const GrapherPlan& plan, double x) {
    return x > plan.rangeX + plan.originX;
}

// v rounded to the nearest integer (halves to even), held inside a range that every
// pixel coordinate fits in; not-a-number gives 0.
int nearestPixel(double v);

} // namespace fli
