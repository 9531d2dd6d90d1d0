// How the program writes a number for a person: the table, the read-out, the tips, the
// hints, the help and the printed plan all group the digits the same way, with the marks
// of the person's language. What is copied, saved or answered on the command line keeps
// its own fixed form and never comes here.
#pragma once

#include "Cp1251.h"

#include <cstdint>
#include <string>

namespace fli {

// The marks a language writes numbers with, single Windows-1251 bytes. The program's own
// style, Russian, is '.' between groups and ',' before decimals: "8.538,1". English says
// "8,538.1"; a catalogue may give a no-break space (0xA0) between groups.
struct NumberStyle {
    char groupMark = '.';
    char decimalMark = ',';
    friend bool operator==(const NumberStyle&, const NumberStyle&) = default;
};

// The digits in groups of three from the right with the group mark between the groups,
// the sign in front: 86381 -> "86.381", -1234 -> "-1.234", 999 -> "999".
Cp1251Text groupedAmount(std::int64_t value, NumberStyle style);

// `value` rounded to `decimals` places (at most 6; halves away from zero), the whole part
// grouped: 8538.0523 with 1 place -> "8.538,1", 86.38 -> "86,4", 2 with 1 place -> "2,0".
// Magnitudes from 9.2e18 on are written as 9.2e18: no figure of a deposit
// comes near.
Cp1251Text groupedDecimal(double value, int decimals, NumberStyle style);

// As groupedDecimal, with no group mark: a figure inside a calculation written out,
// "1450 + 652,5 = 2102,5".
Cp1251Text plainDecimal(double value, int decimals, NumberStyle style);

} // namespace fli
