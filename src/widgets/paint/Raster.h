// Pixel-exact drawing helpers shared by the pictures: strokes that leave out their end
// pixel, rectangles without their right and bottom edges, and a bounded flood fill.
#pragma once

#include <vector>

class QImage;
class QPainter;
class QColor;

namespace fli {

struct Pixel {
    int x = 0;
    int y = 0;
    bool operator==(const Pixel&) const = default;
};

// A 1-pixel line from (x1, y1) up to, not including, (x2, y2).
struct Stroke {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const Stroke&) const = default;
};

// A rectangle whose right and bottom edges are excluded.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const PixelRect&) const = default;
};

// The pixels of a stroke in drawing order, its end pixel left out (none for a stroke of
// zero length). Straight runs for horizontal and vertical strokes, Bresenham otherwise.
std::vector<Pixel> strokePixels(const Stroke& stroke);

// Draws a stroke 1 pixel wide in `color`, its end pixel excluded.
void drawStroke(QPainter& painter, const QColor& color, const Stroke& stroke);

// The pixels reachable, 4-connected, from `seed` without crossing a pixel of the
// colour `border`, staying inside `limit` (and the image). None when the seed is
// outside or already the border colour. `image` is the painter's own target.
std::vector<Pixel> floodRegion(const QImage& image, Pixel seed, const QColor& border,
                               const PixelRect& limit);
// Paints floodRegion(...) in `fill` through the painter that draws on `image`.
void floodFillToBorder(QPainter& painter, const QImage& image, Pixel seed, const QColor& border,
                       const QColor& fill, const PixelRect& limit);

} // namespace fli
