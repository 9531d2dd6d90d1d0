// What the picture tests share: a fresh runtime, a plain parent control to place the
// element in, and pixel helpers.
#pragma once

#include "runtime/Runtime.h"
#include "support/HostWindow.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace fli::test {

// The colours more than one picture test reads.
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);

class PaintTest : public ::testing::Test {
protected:
    Runtime runtime;
    std::unique_ptr<HostWindow> host;

    HostWindow& makeHost(int w, int h) {
        host = std::make_unique<HostWindow>(runtime, w, h);
        return *host;
    }
};

inline QColor at(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// How many pixels of `color` lie in the rectangle [x0, x1) x [y0, y1), clipped.
inline int countColor(const QImage& image, const QColor& color, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, image.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.width()); ++x)
            if (image.pixelColor(x, y) == color) ++n;
    return n;
}

} // namespace fli::test
