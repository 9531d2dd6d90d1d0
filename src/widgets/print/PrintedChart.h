// The chart on paper: the growth line in the chart window's colours, on axes made for
// reading without a mouse: months 1 … N along the bottom, amounts with "." groups up the
// side, both at round steps, with the axes' titles. Drawn in lines and text at the
// printer's resolution, dark on white.
#pragma once

#include "PlanDocument.h"

class QPainter;
class QRectF;

namespace fli {

// Draws `chart` into `area` (the painter's device units). `unit` is how many device units
// make one point: the labels, the line and the margins are sized in points.
void paintPrintedChart(QPainter& painter, const QRectF& area, double unit, const PlanChart& chart);

} // namespace fli
