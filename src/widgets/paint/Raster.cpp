/*
 * Draws with exact pixels. strokePixels lists a line's pixels by Bresenham, and drawStroke paints
 * them, or a single rectangle for a straight stroke. floodRegion reads the painter's target image
 * to find the area a border colour encloses, and floodFillToBorder paints it.
 */
#include "Raster.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace fli {

std::vector<Pixel> strokePixels(const Stroke& s) {
    std::vector<Pixel> out;
    int dx = std::abs(s.x2 - s.x1);
    int dy = std::abs(s.y2 - s.y1);
    int sx = s.x1 < s.x2 ? 1 : -1;
    int sy = s.y1 < s.y2 ? 1 : -1;
    out.reserve(std::size_t(std::max(dx, dy)));
    int x = s.x1;
    int y = s.y1;
    // The loop stops on reaching the end pixel, which leaves it out. (0, 0) to (3, 1) starts with
    // err 2 and yields (0, 0), (1, 0), (2, 1).
    int err = dx - dy;
    while (x != s.x2 || y != s.y2) {
        out.push_back({x, y});
        int e2 = 2 * err;
        // Both branches can fire in one pass, which makes a diagonal step.
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
    return out;
}

void drawStroke(QPainter& painter, const QColor& color, const Stroke& s) {
    if (s.y1 == s.y2 || s.x1 == s.x2) {
        // Straight runs as one rectangle: exact, and far cheaper than pixels.
        if (s.x1 == s.x2 && s.y1 == s.y2) return;
        // A reversed stroke starts one past its end, so its end pixel is still the excluded one:
        // {5, 0, 2, 0} fills x 3 to 5.
        int left = s.x1 <= s.x2 ? s.x1 : s.x2 + 1;
        int top = s.y1 <= s.y2 ? s.y1 : s.y2 + 1;
        int w = s.y1 == s.y2 ? std::abs(s.x2 - s.x1) : 1;
        int h = s.x1 == s.x2 ? std::abs(s.y2 - s.y1) : 1;
        painter.fillRect(QRect(left, top, w, h), color);
        return;
    }
    for (const Pixel& p : strokePixels(s))
        painter.fillRect(QRect(p.x, p.y, 1, 1), color);
}

std::vector<Pixel> floodRegion(const QImage& image, Pixel seed, const QColor& border,
                               const PixelRect& limit) {
    std::vector<Pixel> region;
    // In the control's pixels; each is read at its centre in the image's own pixels.
    const qreal ratio = image.devicePixelRatio();
    const QSize size = image.deviceIndependentSize().toSize();
    // The limit is clipped to the image's size in control pixels, so the seen grid below never
    // indexes outside it.
    PixelRect box{std::max(limit.left, 0), std::max(limit.top, 0),
                  std::min(limit.right, size.width()), std::min(limit.bottom, size.height())};
    auto inside = [&](int x, int y) {
        return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
    };
    if (!inside(seed.x, seed.y)) return region;
    const QRgb stop = border.rgb();
    auto isBorder = [&](int x, int y) {
        // Each sample is taken at the pixel's centre in device pixels and clamped to the last row
        // or column.
        const int dx = std::min(int((x + 0.5) * ratio), image.width() - 1);
        const int dy = std::min(int((y + 0.5) * ratio), image.height() - 1);
        // Alpha is forced opaque so only RGB is compared; border.rgb() is always opaque.
        return (image.pixel(dx, dy) | 0xFF000000u) == stop;
    };
    if (isBorder(seed.x, seed.y)) return region;

    int w = box.right - box.left;
    std::vector<char> seen(std::size_t(w) * std::size_t(box.bottom - box.top), 0);
    auto mark = [&](int x, int y) -> char& {
        return seen[std::size_t(y - box.top) * std::size_t(w) + std::size_t(x - box.left)];
    };
    std::vector<Pixel> todo{seed};
    mark(seed.x, seed.y) = 1;
    // An explicit stack instead of recursion keeps large regions from deepening the call stack;
    // the region comes out in depth-first order.
    while (!todo.empty()) {
        Pixel p = todo.back();
        todo.pop_back();
        region.push_back(p);
        const Pixel next[4] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
        for (const Pixel& n : next) {
            if (!inside(n.x, n.y) || mark(n.x, n.y) || isBorder(n.x, n.y)) continue;
            mark(n.x, n.y) = 1;
            todo.push_back(n);
        }
    }
    return region;
}

void floodFillToBorder(QPainter& painter, const QImage& image, Pixel seed, const QColor& border,
                       const QColor& fill, const PixelRect& limit) {
    for (const Pixel& p : floodRegion(image, seed, border, limit))
        painter.fillRect(QRect(p.x, p.y, 1, 1), fill);
}

} // namespace fli
