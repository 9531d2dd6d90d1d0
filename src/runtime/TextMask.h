// A text with numbered places for others: "%1 за %2 мес." with "Итог" and "12".
#pragma once

#include "Cp1251.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace fli {

// Replaces each place of `mask` by its argument. A place is "%" followed by a run of digits
// that spells an argument number 1..N without a leading zero; anything else ("%12" with
// three arguments, "%0", "%x", a lone "%") stays as written. Arguments are not scanned
// again, so an amount that holds "%1" stays as it is.
std::string fillMask(std::string_view mask, const std::vector<std::string>& args);
std::string fillMask(std::string_view mask, std::initializer_list<std::string> args);
// The same for the program's words.
Cp1251Text fillMask(const Cp1251Text& mask, std::initializer_list<Cp1251Text> args);

} // namespace fli
