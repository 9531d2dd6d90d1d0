// Decimal digits to the nearest double, shared by number literals and text values.
#pragma once

#include <cstdint>
#include <optional>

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

private:
    // A double's halfway points need at most 767 significant digits.
    static constexpr int kMaxDigits = 780;
    static constexpr std::int64_t kExponentCap = 1'000'000'000'000LL;

    char digits_[kMaxDigits]; // significant digits, the first nonzero one first
    int count_ = 0;
    std::int64_t scale_ = 0; // value = digits × 10^scale_
    bool sticky_ = false;    // a nonzero digit was dropped past kMaxDigits
};

} // namespace fli
