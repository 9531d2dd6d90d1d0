#include "AmountText.h"

namespace fli {

std::string groupedAmount(std::int64_t value) {
    // Unsigned, so that the magnitude of the most negative value is representable.
    std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    char digits[20];
    int count = 0;
    do {
        digits[count++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    std::string text;
    text.reserve(std::size_t(count + count / 3 + 1));
    if (value < 0) text += '-';
    for (int i = count - 1; i >= 0; --i) {
        text += digits[i];
        if (i > 0 && i % 3 == 0) text += '.';
    }
    return text;
}

} // namespace fli
