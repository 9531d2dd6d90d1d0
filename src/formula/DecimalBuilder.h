// Decimal digits to the nearest double, shared by number literals and text values.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace fli {

// Collects the digits of a decimal number one at a time and gives the double nearest to
// it (ties to even). Up to kMaxDigits significant digits are kept; past them only
// whether a nonzero digit follows can still change the rounding, and that is remembered.
// Nothing is allocated.
class DecimalBuilder {
public:
    // One more digit ('0'..'9'); `fraction` says it stands after the decimal point.
    void digit(char c, bool fraction) {
        if (count_ == 0 && c == '0') {
            if (fraction) --scale_;
        } else if (count_ < kMaxDigits) {
            digits_[count_++] = c;
            if (fraction) --scale_;
        } else {
            if (c != '0') sticky_ = true;
            if (!fraction) ++scale_;
        }
    }

    // The value (negated when `negative`) times 10^exponent; nullopt beyond the double
    // range. Too small for a double gives a subnormal or zero, never an error.
    std::optional<double> finish(bool negative, std::int64_t exponent) const;

    // Appends one exponent digit to `exponent`, saturating far beyond any double's reach.
    static void exponentDigit(std::int64_t& exponent, char c) {
        if (exponent < kExponentCap) exponent = exponent * 10 + (c - '0');
    }

    // The double nearest to exactly m × 10^e when both parts are exact in a double (one
    // rounding); false when the short way does not apply.
    static bool exact(std::uint64_t m, std::int64_t e, double& out) {
        if (m > (std::uint64_t(1) << 53) || e < -22 || e > 22) return false;
        out = e < 0 ? double(m) / kExactPow10[-e] : double(m) * kExactPow10[e];
        return true;
    }

private:
    static constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // A double's halfway points need at most 767 significant digits.
    static constexpr int kMaxDigits = 780;
    static constexpr std::int64_t kExponentCap = 1'000'000'000'000LL;

    char digits_[kMaxDigits]; // significant digits, the first nonzero one first
    int count_ = 0;
    std::int64_t scale_ = 0; // value = digits × 10^scale_
    bool sticky_ = false;    // a nonzero digit was dropped past kMaxDigits
};

// The double nearest to a plain decimal: digits with at most one "." (nothing else),
// times 10^exponent; nullopt beyond the double range.
std::optional<double> decimalToReal(std::string_view digits, std::int64_t exponent);

} // namespace fli
