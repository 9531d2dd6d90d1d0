// The chart's design: the size it is laid out for in its window and its colours. The
// chart's settings start from it, its window is made to hold it, and the printed chart
// keeps its proportions and draws in its colours (through the chart's snapshot).
#pragma once

#include "runtime/Style.h"

namespace fli::chartDesign {

inline constexpr int kWidth = 442;
inline constexpr int kHeight = 258;
inline constexpr Color kBackground = clBlack;
inline constexpr Color kFrame = rgb(192, 220, 192);
inline constexpr Color kGrid = rgb(192, 192, 192);
inline constexpr Color kLabel = clBtnFace;
inline constexpr Color kLine = rgb(0, 128, 0);
inline constexpr int kLineWidth = 3;

} // namespace fli::chartDesign
