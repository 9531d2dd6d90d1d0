// The chart on paper: the chart window's picture planned afresh for an area of the page
// and drawn in lines and text at the printer's resolution, dark on white.
#pragma once

#include "PlanDocument.h"

class QPainter;
class QRectF;

namespace fli {

// Draws `chart` into `area` (the painter's device units). `unit` is how many device units
// make one of the chart window's pixels: the frame, the grid, the labels and the line are
// laid out in those pixels, as in the window, on an area of that many pixels.
void paintPrintedChart(QPainter& painter, const QRectF& area, double unit, const PlanChart& chart);

} // namespace fli
