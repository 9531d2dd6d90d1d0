// How the program writes an amount for a person: the table, the read-out, the tips and
// the printed plan all group the digits the same way.
#pragma once

#include <cstdint>
#include <string>

namespace fli {

// The digits in groups of three from the right with "." between the groups, the sign in
// front: 86381 -> "86.381", -1234 -> "-1.234", 999 -> "999".
std::string groupedAmount(std::int64_t value);

} // namespace fli
