/*
 * Computes the seven-segment read-out's geometry from the control height. ledMetrics sizes a
 * digit, and ledSpacing picks how tightly a text is set, measuring each candidate with
 * ledTextWidth. ledFirstCellX places the first cell by alignment. The glyph functions decide what
 * a character lights and return its strokes, point rectangle or colon triangles in a cell whose
 * left edge is x.
 */
#include "LedGeometry.h"

#include <algorithm>

namespace fli {

// Every size is a whole fraction of the height. For example, height 30 gives W 18, T 18 / 7 = 2, S
// 18 / 10 = 1 and P 21. A negative height counts as 0, which leaves only P at 3.
LedMetrics ledMetrics(int height) {
    LedMetrics m;
    m.h = std::max(height, 0);
    m.w = m.h * 6 / 10;
    m.t = m.w / 7;
    m.s = m.w / 10;
    m.p = m.w + 3;
    return m;
}

bool ledIsPoint(char c) {
    return c == '.' || c == ',';
}

bool ledIsGroupMark(char c) {
    return ledIsPoint(c) || c == '\xA0';
}

std::int64_t ledTextWidth(std::string_view text, const LedSpacing& spacing) {
    // With equal pitches a group mark is as wide as any cell, so counting the marks is skipped. At
    // cell 21 and point 6, "1.5" takes 2 * 21 + 6 = 48 columns.
    std::int64_t points = 0;
    if (spacing.pointPitch != spacing.cellPitch)
        points = std::count_if(text.begin(), text.end(), ledIsGroupMark);
    const auto count = std::int64_t(text.size());
    return (count - points) * spacing.cellPitch + points * spacing.pointPitch;
}

LedSpacing ledSpacing(std::string_view text, int controlWidth, const LedMetrics& m) {
    // At height 30 the steps are {21, 21}, then {21, 6}, then {20, 5}. They are tried from the
    // loosest.
    const int point = 2 * m.t;
    const LedSpacing steps[] = {
        {m.p, m.p, false},          // the full pitch: W + 1 and two unlit columns
        {m.p, point + 2, true},     // narrow points
        {m.p - 1, point + 1, true}, // and one unlit column after every cell
    };
    // Every cell takes at least one column: a longer text fits no spacing.
    if (std::int64_t(text.size()) > std::int64_t(controlWidth)) return steps[2];
    for (const LedSpacing& s : steps)
        if (ledTextWidth(text, s) <= controlWidth) return s;
    return steps[2];
}

std::string ledOverflowSign(int controlWidth, const LedMetrics& m) {
    // A pitch of 0 gives no whole cell, and the max below still writes one dash. Width 100 at
    // pitch 21 gives 4 dashes.
    const int cells = m.p > 0 ? controlWidth / m.p : 0;
    return std::string(std::size_t(std::max(cells, 1)), '-');
}

std::int64_t ledFirstCellX(int controlWidth, std::int64_t textWidth, LedAlignment alignment) {
    if (alignment == LedAlignment::Left) return 0;
    // This goes negative when the text is wider than the control. Right alignment then starts left
    // of 0, cutting the text's start, and centring splits the excess: a free space of -5 gives -2.
    const std::int64_t free = std::int64_t(controlWidth) - textWidth;
    return alignment == LedAlignment::Right ? free : free / 2; // division truncates towards zero
}

LedGlyph ledGlyph(char c) {
    switch (c) {
    case '.':
    case ',':
        return LedGlyph::Point;
    case ':':
        return LedGlyph::Colon;
    default:
        return LedGlyph::Segments;
    }
}

// Each case ORs the bits of the segments the digit lights. '8' lights all seven, whose bits sum to
// 127.
std::uint8_t ledLitSegments(char c) {
    switch (c) {
    case '0':
        return segTop | segUpperRight | segLowerRight | segBottom | segLowerLeft | segUpperLeft;
    case '1':
        return segUpperRight | segLowerRight;
    case '2':
        return segTop | segUpperRight | segMiddle | segLowerLeft | segBottom;
    case '3':
        return segTop | segUpperRight | segMiddle | segLowerRight | segBottom;
    case '4':
        return segUpperLeft | segMiddle | segUpperRight | segLowerRight;
    case '5':
        return segTop | segUpperLeft | segMiddle | segLowerRight | segBottom;
    case '6':
        return segTop | segUpperLeft | segLowerLeft | segBottom | segLowerRight | segMiddle;
    case '7':
        return segTop | segUpperRight | segLowerRight;
    case '8':
        return kLedAllSegments;
    case '9':
        return segTop | segUpperLeft | segUpperRight | segMiddle | segLowerRight | segBottom;
    case '-':
        return segMiddle;
    case '_':
        return segBottom;
    default:
        return 0;
    }
}

// A segment is built from parallel 1-pixel strokes: S + 1 rows for horizontal segments and T + 1
// columns for vertical ones. Each stroke is inset by k at both ends, which bevels the segment's
// tips. Left segments grow rightwards from x, right segments leftwards from x + W. Middle takes S
// + 1 rows above half and S + 1 from half down.
void ledSegmentStrokes(LedSegment segment, int x, const LedMetrics& m, std::vector<Stroke>& out) {
    const int w = m.w;
    const int h = m.h;
    const int half = h / 2;
    switch (segment) {
    case segTop:
        for (int k = 0; k <= m.s; ++k)
            out.push_back({x + k + 1, k, x + w - k - 1, k});
        break;
    case segUpperLeft:
        for (int k = 0; k <= m.t; ++k)
            out.push_back({x + k, k + 1, x + k, half - k - 1});
        break;
    case segLowerLeft:
        for (int k = 0; k <= m.t; ++k)
            out.push_back({x + k, half + k + 1, x + k, h - k - 1});
        break;
    case segBottom:
        for (int k = 0; k <= m.s; ++k)
            out.push_back({x + k + 1, h - k - 1, x + w - k - 1, h - k - 1});
        break;
    case segLowerRight:
        for (int k = 0; k <= m.t; ++k)
            out.push_back({x + w - k, half + k, x + w - k, h - k});
        break;
    case segUpperRight:
        for (int k = 0; k <= m.t; ++k)
            out.push_back({x + w - k, k, x + w - k, half - k});
        break;
    case segMiddle:
        for (int k = 0; k <= m.s; ++k)
            out.push_back({x + k + 1, half - k - 1, x + w - k - 1, half - k - 1});
        for (int k = 0; k <= m.s; ++k)
            out.push_back({x + k + 1, half + k, x + w - k - 1, half + k});
        break;
    }
}

// The rectangle is 2T wide and 2S high, its right edge at x + W and its bottom S above the cell's
// foot. At height 30 it is {x + 14, 27, x + 18, 29}. T stays 0 while W < 7 and S while W < 10, and
// the rectangle is then empty.
PixelRect ledPointRect(int x, const LedMetrics& m) {
    return {x + m.w - 2 * m.t, m.h - 3 * m.s, x + m.w, m.h - m.s};
}

PixelRect ledNarrowPointRect(int x, const LedMetrics& m) {
    // Shifting x left by W - 2T moves the full cell's rectangle so that its left edge lands on x.
    return ledPointRect(x - (m.w - 2 * m.t), m);
}

// Both triangles sit around the cell's middle column, 2T wide and 2S high. The upper one is near a
// quarter of the height, with its square corner at the top left. The lower one is near three
// quarters, mirrored to the bottom right.
std::array<LedTriangle, 2> ledColonTriangles(int x, const LedMetrics& m) {
    const int mid = x + m.w / 2;
    const int q = m.h / 4;
    LedTriangle upper{
        {Pixel{mid - m.t, q - m.s}, Pixel{mid - m.t, q + m.s}, Pixel{mid + m.t, q - m.s}},
        Pixel{mid, (m.h - m.s) / 4}};
    const int low = m.h - q;
    LedTriangle lower{
        {Pixel{mid + m.t, low - m.s}, Pixel{mid + m.t, low + m.s}, Pixel{mid - m.t, low + m.s}},
        Pixel{mid + m.t / 2, m.h + m.s / 2 - q}};
    return {upper, lower};
}

} // namespace fli
