#include "LabelGeometry.h"

#include <algorithm>

namespace fli {

int gradientChannel(int top, int strength, int row, int rows) {
    const int bottom = std::clamp(top - strength, 0, 255);
    if (rows <= 1) return top;
    row = std::clamp(row, 0, rows - 1);
    // (top - bottom) * row / (rows - 1), rounded half up, in integers.
    const int span = rows - 1;
    const int drop = ((top - bottom) * row * 2 + span) / (2 * span);
    return top - drop;
}

} // namespace fli
