#include "Functions.h"

namespace fli::formula::detail {

namespace {

constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr Number kFailed = Number::failed(Failure::Calculation);

// Logarithms go through log2, as the language defines them.
double ln(double x) {
    static const double log2e = std::log2(kE);
    return std::log2(x) / log2e;
}

// Both operands of "div" and "mod" as integers; false when either does not fit or the
// divisor is 0.
bool wholeOperands(double a, double b, std::int64_t& x, std::int64_t& y) {
    return toInt64(a, x) && toInt64(b, y) && y != 0;
}

} // namespace

Number wholeQuotient(double a, double b) {
    std::int64_t x, y;
    if (!wholeOperands(a, b, x, y)) return kFailed;
    if (y == -1) return Number::of(-double(x)); // the one quotient beyond the 64-bit range
    return Number::of(double(x / y));
}

Number wholeRemainder(double a, double b) {
    std::int64_t x, y;
    if (!wholeOperands(a, b, x, y)) return kFailed;
    if (y == -1) return Number::of(0.0); // x % -1 would trap for the smallest x
    return Number::of(double(x % y));
}

Number power(double x, double y) {
    std::int64_t whole;
    if (!toInt64(y, whole)) return kFailed;
    const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(whole));
    if (double(n) == y) {
        std::uint32_t m = n < 0 ? 0u - std::uint32_t(n) : std::uint32_t(n);
        double base = x;
        if (n < 0) {
            if (x == 0.0) return kFailed;
            base = 1.0 / x;
            if (!std::isfinite(base)) return kFailed;
        }
        double result = 1.0;
        while (m != 0) {
            if (m & 1u) result *= base;
            m >>= 1;
            if (m != 0) base *= base;
        }
        return checked(result);
    }
    if (x == 0.0 && y > 0.0) return Number::of(0.0);
    // The logarithm of a negative base is invalid, of 0 a division by zero.
    if (x <= 0.0) return kFailed;
    return checked(std::pow(x, y));
}

Number applyFunction(Name f, double x, double y, double angleFactor) {
    const double k = angleFactor;
    double v = 0.0;
    switch (f) {
    case Name::Cos:
    case Name::Sin: {
        const double t = x * k;
        v = std::fabs(t) >= kTwoTo63 ? 0.0 : f == Name::Cos ? std::cos(t) : std::sin(t);
        break;
    }
    case Name::Tg:
    case Name::Ctg: {
        const double t = x * k;
        if (std::fabs(t) >= kTwoTo63) return kFailed;
        const double tan = std::tan(t);
        if (f == Name::Tg) {
            v = tan;
        } else {
            if (tan == 0.0) return kFailed;
            v = 1.0 / tan;
        }
        break;
    }
    // The defining formulas of several functions cancel or overflow in their intermediate
    // steps where the true value is an ordinary number (1 - x² near 1, e^x near the top,
    // x² for huge x); the library's forms compute the same values without that loss and
    // fail only where the value itself is undefined or beyond the double range.
    case Name::Arccos: // atan2(√(1 − x²), x): NaN, a failure, beyond ±1
        v = std::acos(x) / k;
        break;
    case Name::Arcsin: // atan2(x, √(1 − x²))
        v = std::asin(x) / k;
        break;
    case Name::Arctg:
        v = std::atan2(x, 1.0) / k;
        break;
    case Name::Arcctg:
        v = std::atan2(1.0, x) / k;
        break;
    case Name::Atan:
        v = std::atan2(x, y) / k;
        break;
    case Name::Ch: // (w + 1/w) / 2 with w = e^x
        v = std::cosh(x);
        break;
    case Name::Sh: // (w − 1/w) / 2
        v = std::sinh(x);
        break;
    case Name::Th: // (w − 1) / (w + 1) with w = e^(2x)
        v = std::tanh(x);
        break;
    case Name::Cth: // (w + 1) / (w − 1): 1 / th, which fails at 0
        v = 1.0 / std::tanh(x);
        break;
    case Name::Arcch: // ln(x + √(x² − 1)): NaN, a failure, below 1
        v = std::acosh(x);
        break;
    case Name::Arcsh: // ln(x + √(x² + 1))
        v = std::asinh(x);
        break;
    case Name::Arcth: // ln((1 + x) / (1 − x)) / 2: ±infinity at ±1, NaN beyond
        v = std::atanh(x);
        break;
    case Name::Arccth: {
        // ln((x + 1) / (x − 1)) / 2 = ln(1 + 2 / (|x| − 1)) / 2 with the sign of x; |x| − 1
        // is exact near 1, where 1/x would lose the digits that count. An infinity at ±1
        // and a NaN inside (−1, 1) are the failures.
        const double r = 0.5 * std::log1p(2.0 / (std::fabs(x) - 1.0));
        v = x < 0.0 ? -r : r;
        break;
    }
    case Name::Log: { // log(b, x)
        // The logarithm of a base of 0 is already a division by zero: x / −infinity
        // would hide it as a finite −0.
        const double base = std::log2(x);
        if (!std::isfinite(base)) return kFailed;
        v = std::log2(y) / base;
        break;
    }
    case Name::Lg: {
        static const double log2of10 = std::log2(10.0);
        v = std::log2(x) / log2of10;
        break;
    }
    case Name::Ln:
        v = ln(x);
        break;
    case Name::Exp:
        v = std::exp(x);
        break;
    case Name::Sqr:
        v = x * x;
        break;
    case Name::Sqrt:
        v = std::sqrt(x);
        break;
    case Name::Abs:
        v = !(x >= 0.0) ? -x : x;
        break;
    case Name::Sign:
        v = x < 0.0 ? -1.0 : x > 0.0 ? 1.0 : x;
        break;
    case Name::Round:
    case Name::Trunc: {
        const double q = x / y;
        if (!std::isfinite(q)) return kFailed;
        std::int64_t whole;
        if (f == Name::Round) {
            if (!toInt64(q, whole)) return kFailed;
        } else {
            if (!(std::fabs(q) < kTwoTo63)) return kFailed;
            whole = static_cast<std::int64_t>(q); // toward zero
        }
        v = double(whole) * y;
        break;
    }
    case Name::Frac: {
        const double q = x / y;
        if (!std::isfinite(q)) return kFailed;
        v = (q - std::trunc(q)) * y;
        break;
    }
    case Name::Min:
    case Name::Max:
        v = x;
        break;
    default: // not a function: the parser never asks
        return Number::failed(Failure::Syntax);
    }
    return checked(v);
}

} // namespace fli::formula::detail
