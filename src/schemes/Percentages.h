// The monthly percentages the calculator offers, one entry each of the percentage list.
// The list and the help's table of their yearly equivalents are both made of this one, so
// the help can never name a rate the list lacks.
#pragma once

#include "runtime/Cp1251.h"

#include <array>
#include <string>

namespace fli {

inline constexpr std::array<int, 10> kMonthlyPercentages{20, 30, 40, 45, 50, 55, 60, 65, 70, 75};

// An entry as the list shows it: "45%".
inline Cp1251Text percentageItem(int percent) {
    return Cp1251Text::number(percent) + "%";
}

} // namespace fli
