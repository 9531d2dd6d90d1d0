// The printed chart's axes: months 1 … N along the bottom and amounts up the side, each
// with ticks at round steps, so that a chart on paper reads without a mouse to hover.
// Plain C++, so that a test checks the choice of steps without a printer.
#pragma once

#include <cstdint>
#include <vector>

namespace fli {

struct AxisTicks {
    std::int64_t low = 0; // the axis' ends
    std::int64_t high = 0;
    std::int64_t step = 1;
    std::vector<std::int64_t> ticks; // the values that get a tick and a label, rising
};

// Months 1 … `months` (at least 1): a tick at month 1 and at every multiple of the smallest
// round step (1, 3, 6 months, 1, 2, 5, 10 years, then 200, 500, 1000 … months) that needs
// no more than `maxLabels` ticks.
AxisTicks monthAxis(int months, int maxLabels);

// Amounts from 0 (or from `lowest`, when it is below 0) up to the first tick at or above
// `highest`, at the smallest step of 1, 2 or 5 times a power of ten that needs no more
// than `maxLabels` ticks. A flat plan of zeros still gets an axis: 0 and 1.
AxisTicks amountAxis(std::int64_t lowest, std::int64_t highest, int maxLabels);

} // namespace fli
