// The arithmetic of the seven-segment read-out: digit size from the height, cell
// positions, which segments a character lights and where each stroke lies. Plain
// functions of integers, so that a test can check them without a window.
#pragma once

#include "Raster.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fli {

// Digit width W, extra thickness T of vertical and S of horizontal segments, cell
// pitch P, all following the control height H.
struct LedMetrics {
    int h = 0;
    int w = 0;
    int t = 0;
    int s = 0;
    int p = 0;
};
LedMetrics ledMetrics(int height);

// How tightly a text is set. A text that fits at the pitch P takes one full cell per
// character. A longer one first gives its group marks (the points "." and ",", which
// light no pixel at small heights, and the no-break space 0xA0 that some languages group
// digits with) a narrow cell holding only the point's rectangle, then narrows the
// gap after every cell from two unlit columns to one; a text that does not fit even
// then is set that tightly and cut at the edge.
struct LedSpacing {
    int cellPitch = 0;  // a full cell: digit width W + 1 plus the gap
    int pointPitch = 0; // a "." or ",": a full cell, or the point's 2T plus the gap
    bool narrowPoints = false;
};
bool ledIsPoint(char c);
// A point, or the no-break space between groups of digits: a mark that may take a narrow
// cell, a point's rectangle lit in it, a blank's nothing.
bool ledIsGroupMark(char c);
// The width `text` takes at `spacing`, each cell with its gap. 64-bit: any length is safe.
std::int64_t ledTextWidth(std::string_view text, const LedSpacing& spacing);
// The loosest spacing at which `text` fits `controlWidth`, else the tightest.
LedSpacing ledSpacing(std::string_view text, int controlWidth, const LedMetrics& m);

// The overflow sign, "too large" as seven-segment displays say it: a lit middle segment
// in every whole cell the control has room for (at least one).
std::string ledOverflowSign(int controlWidth, const LedMetrics& m);

// Where the read-out's text sits in the control.
enum class LedAlignment { Left, Right, Centre };

// Where the first character's cell starts, for a text `textWidth` wide: 0 at the left,
// the right edge minus the text at the right, half of that when centred (rounded towards
// zero).
std::int64_t ledFirstCellX(int controlWidth, std::int64_t textWidth, LedAlignment alignment);

enum LedSegment : std::uint8_t {
    segTop = 1,
    segUpperLeft = 2,
    segLowerLeft = 4,
    segBottom = 8,
    segLowerRight = 16,
    segUpperRight = 32,
    segMiddle = 64,
};
constexpr std::uint8_t kLedAllSegments = 127;
constexpr std::array<LedSegment, 7> kLedSegments = {
    segTop, segUpperLeft, segLowerLeft, segBottom, segLowerRight, segUpperRight, segMiddle};

// How a character is lit: by segments, by the point rectangle, or by the colon's two
// triangles. Unknown characters light nothing.
enum class LedGlyph : std::uint8_t { Segments, Point, Colon };
LedGlyph ledGlyph(char c);
// The segments a character lights (0 for the point, the colon and unknown characters).
std::uint8_t ledLitSegments(char c);

// The strokes of one segment in the cell starting at x, appended to `out`.
void ledSegmentStrokes(LedSegment segment, int x, const LedMetrics& m, std::vector<Stroke>& out);

// The point's filled rectangle in the full cell starting at x; empty at small heights.
PixelRect ledPointRect(int x, const LedMetrics& m);
// The same rectangle in a narrow point cell starting at x: its left edge at x.
PixelRect ledNarrowPointRect(int x, const LedMetrics& m);

// One colon triangle: its outline, closed back to the first corner, and where its
// fill starts.
struct LedTriangle {
    std::array<Pixel, 3> corners;
    Pixel seed;
};
std::array<LedTriangle, 2> ledColonTriangles(int x, const LedMetrics& m);

} // namespace fli
