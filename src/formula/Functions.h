// The formula language's arithmetic beyond one machine instruction: its thirty functions,
// and the operators "^", "div" and "mod". Each gives a number or a calculation error
// (a division by zero, an invalid operation, a result beyond the double range).
#pragma once

#include "ArgumentProvider.h"
#include "Names.h"
#include "NumberText.h"

#include <cmath>
#include <cstdint>

namespace fli::formula::detail {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kE = 2.718281828459045;

// Nearest 64-bit integer, ties to even; false for a magnitude of 2^63 or more.
inline bool toInt64(double v, std::int64_t& out) {
    const auto whole = toInt64HalfEven(v);
    if (!whole) return false;
    out = *whole;
    return true;
}

// A calculation's result must be a finite double: an infinity or a not-a-number means
// a division by zero, an invalid operation or an overflow just happened.
inline Number checked(double v) {
    return std::isfinite(v) ? Number::of(v) : Number::failed(Failure::Calculation);
}

// x^y: whole exponents (in 32 bits) by repeated squaring, others as e^(y·ln x).
[[gnu::noinline]] Number power(double x, double y);
// "div" and "mod": both operands to the nearest 64-bit integer (ties to even), the
// quotient truncated toward zero, the remainder with the sign of the dividend.
[[gnu::noinline]] Number wholeQuotient(double a, double b);
[[gnu::noinline]] Number wholeRemainder(double a, double b);

// Function `f` (isFunction(f)) of its arguments: x, and y where it takes a second one
// (1 when "round", "frac" or "trunc" are given one). `angleFactor` is 1 for radians,
// kDegree for degrees. "min" and "max" have already chosen their argument: it is x.
Number applyFunction(Name f, double x, double y, double angleFactor);

} // namespace fli::formula::detail
