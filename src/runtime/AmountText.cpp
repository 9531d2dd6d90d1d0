#include "AmountText.h"

#include <algorithm>
#include <cmath>

namespace fli {

namespace {

// The magnitude's digits after the sign, grouped unless `groupMark` is 0.
std::string grouped(bool negative, std::uint64_t magnitude, char groupMark) {
    char digits[20];
    int count = 0;
    do {
        digits[count++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    std::string text;
    text.reserve(std::size_t(count + count / 3 + 1));
    if (negative) text += '-';
    for (int i = count - 1; i >= 0; --i) {
        text += digits[i];
        if (i > 0 && i % 3 == 0 && groupMark != 0) text += groupMark;
    }
    return text;
}

std::string decimal(double value, int decimals, char groupMark, char decimalMark) {
    decimals = std::clamp(decimals, 0, 6);
    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const double scaled = std::round(std::fabs(value) * double(scale));
    // 2^63 and beyond do not convert; nothing the program computes comes near.
    constexpr double kLargest = 9.2e18;
    const std::uint64_t units = scaled < kLargest ? std::uint64_t(scaled) : std::uint64_t(kLargest);
    // "-0,0" would say a sign that the rounded figure does not have.
    std::string text = grouped(value < 0 && units != 0, units / scale, groupMark);
    if (decimals > 0) {
        text += decimalMark;
        std::string fraction = std::to_string(units % scale);
        text.append(std::size_t(decimals) - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

} // namespace

Cp1251Text groupedAmount(std::int64_t value, NumberStyle style) {
    // Unsigned, so that the magnitude of the most negative value is representable.
    const std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    return Cp1251Text::fromBytes(grouped(value < 0, magnitude, style.groupMark));
}

Cp1251Text groupedDecimal(double value, int decimals, NumberStyle style) {
    return Cp1251Text::fromBytes(decimal(value, decimals, style.groupMark, style.decimalMark));
}

Cp1251Text plainDecimal(double value, int decimals, NumberStyle style) {
    return Cp1251Text::fromBytes(decimal(value, decimals, 0, style.decimalMark));
}

} // namespace fli
