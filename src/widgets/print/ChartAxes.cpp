#include "ChartAxes.h"

#include <algorithm>
#include <limits>

namespace fli {

namespace {

// Ticks from `low` to `high` at the multiples of `step`.
std::vector<std::int64_t> multiples(std::int64_t low, std::int64_t high, std::int64_t step) {
    std::vector<std::int64_t> ticks;
    for (std::int64_t v = low; v <= high; v += step)
        ticks.push_back(v);
    return ticks;
}

// The step after `step` in 1, 2, 5, 10, 20, 50 …; from 120, 200.
std::int64_t nextDecimalStep(std::int64_t step) {
    std::int64_t power = 1;
    while (step >= power * 10)
        power *= 10;
    const std::int64_t digit = step / power;
    return digit < 2 ? 2 * power : digit < 5 ? 5 * power : 10 * power;
}

std::int64_t floorTo(std::int64_t v, std::int64_t step) {
    const std::int64_t q = v / step;
    return (q * step > v ? q - 1 : q) * step;
}

std::int64_t ceilTo(std::int64_t v, std::int64_t step) {
    return -floorTo(-v, step);
}

} // namespace

AxisTicks monthAxis(int months, int maxLabels) {
    AxisTicks axis;
    axis.low = 1;
    axis.high = std::max(months, 1);
    const int most = std::max(maxLabels, 2);
    // Months read best in quarters, half years and years up to ten years; beyond that,
    // in round numbers of months.
    static constexpr std::int64_t kMonthSteps[] = {1, 3, 6, 12, 24, 60, 120};
    std::int64_t step = 1;
    for (std::size_t i = 1;; ++i) {
        axis.ticks = {1};
        for (std::int64_t m = step; m <= axis.high && std::ssize(axis.ticks) <= most; m += step)
            if (m > 1) axis.ticks.push_back(m);
        if (std::ssize(axis.ticks) <= most) break;
        step = i < std::size(kMonthSteps) ? kMonthSteps[i] : nextDecimalStep(step);
    }
    axis.step = step;
    return axis;
}

AxisTicks amountAxis(std::int64_t lowest, std::int64_t highest, int maxLabels) {
    AxisTicks axis;
    // An amount is at most a few billion: the ticks never come near the 64-bit limit.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 8;
    lowest = std::clamp<std::int64_t>(std::min<std::int64_t>(lowest, 0), -kLimit, 0);
    highest = std::clamp(highest, lowest, kLimit);
    const int most = std::max(maxLabels, 2);
    std::int64_t step = 1;
    for (;;) {
        axis.low = floorTo(lowest, step);
        axis.high = std::max(ceilTo(highest, step), axis.low + step);
        if ((axis.high - axis.low) / step + 1 <= most) break;
        step = nextDecimalStep(step);
    }
    axis.step = step;
    axis.ticks = multiples(axis.low, axis.high, step);
    return axis;
}

} // namespace fli
