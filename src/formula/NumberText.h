// Number <-> text conversions shared by the formula evaluator and the element runtime.
// All text here is single-byte (Windows-1251); only ASCII characters matter.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fli {

// The lenient text-to-number reading used for String values and number literals:
// a "-" in the first place only makes the value negative, digits build the number,
// the first "." starts the fraction and a second one ends the number, "E"/"e" ends
// the mantissa and the rest (optional sign, digits up to the first non-digit) is a
// power of ten; every other character is skipped. '1 000' -> 1000, '45%' -> 45,
// '12,5' -> 125, 'abc' -> 0. Returns nullopt when the value is beyond the double range.
std::optional<double> lenientToReal(std::string_view text);

// Up to 15 significant digits, "." as the decimal point, no exponent, trailing zeros
// and a trailing point dropped, "-" before negatives, "0" for zero.
std::string realToText(double value);
// The same written at `out`, which has room for kMaxRealText characters; returns the end.
// The longest: a sign, "0.", 323 zeros and 15 digits (below 1e-323).
inline constexpr std::size_t kMaxRealText = 1 + 2 + 323 + 15;
char* writeReal(double value, char* out);

// Nearest integer, exact halves to the even neighbour.
double roundHalfEven(double value);

// Nearest 64-bit integer with ties to even; nullopt when |value| >= 2^63 or not finite.
// Inline: every Integer result of a formula goes through here.
inline std::optional<std::int64_t> toInt64HalfEven(double value) {
    constexpr double twoTo52 = 4503599627370496.0;
    const double magnitude = std::fabs(value);
    if (magnitude < twoTo52) {
        // Below 2^52 the sum's last place is 1, so the addition rounds to a whole number,
        // ties to even (the default rounding mode, which the program never changes).
        return static_cast<std::int64_t>(std::copysign((magnitude + twoTo52) - twoTo52, value));
    }
    if (!(magnitude < 9223372036854775808.0)) return std::nullopt;
    return static_cast<std::int64_t>(value); // from 2^52 on every double is whole
}

} // namespace fli
