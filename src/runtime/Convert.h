// The three conversions every element uses to read a TData.
#pragma once

#include "TData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fli {

// Number from a TData: Integer and Real by value, String by the lenient text
// conversion ('1 000' -> 1000, '45%' -> 45, '12,5' -> 125), anything else 0.
// nullopt only for a String whose value lies beyond the double range.
std::optional<double> toRealChecked(const TData& d);
// As toRealChecked, with a text beyond the double range read as 0.
double toReal(const TData& d);

// Integer from a TData: Integer by value, Real rounded half to even (wrapped to
// 32 bits), String by its optional sign and leading decimal digits ('12.5' -> 12),
// anything else 0.
std::int32_t toInteger(const TData& d);

// Text from a TData: Integer as decimal digits, String unchanged, Real in the
// real-to-text form, anything else the empty text.
std::string toText(const TData& d);
// The same text as the program's words: a String's bytes are Windows-1251.
inline Cp1251Text localTextOf(const TData& d) {
    return Cp1251Text::fromBytes(toText(d));
}

} // namespace fli
