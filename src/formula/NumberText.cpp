#include "NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace fli {

std::optional<double> lenientToReal(std::string_view text) {
    // Gather the characters that count into a clean literal and let from_chars round it
    // correctly: the result is the double nearest to the decimal value.
    std::string mantissa;
    mantissa.reserve(text.size() + 8);
    bool negative = !text.empty() && text.front() == '-';
    bool seenPoint = false;
    bool anyDigit = false;
    std::size_t i = negative ? 1 : 0;
    long long exponent = 0;
    bool haveExponent = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            mantissa.push_back(c);
            anyDigit = true;
        } else if (c == '.') {
            if (seenPoint) break;
            seenPoint = true;
            mantissa.push_back('.');
        } else if (c == 'e' || c == 'E') {
            haveExponent = true;
            ++i;
            bool expNegative = false;
            if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
                expNegative = text[i] == '-';
                ++i;
            }
            for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
                if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
            }
            if (expNegative) exponent = -exponent;
            break;
        }
    }
    if (!anyDigit) return negative ? -0.0 : 0.0;
    if (haveExponent) {
        mantissa.push_back('e');
        mantissa += std::to_string(exponent);
    }
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars says "out of range" for overflow and for underflow alike: tell them
        // apart by the decimal magnitude of the first significant digit.
        auto point = mantissa.find('.');
        auto intEnd = point == std::string::npos ? mantissa.find('e') : point;
        if (intEnd == std::string::npos) intEnd = mantissa.size();
        auto first = mantissa.find_first_of("123456789");
        long long magnitude = static_cast<long long>(intEnd) - static_cast<long long>(first);
        if (first > intEnd) ++magnitude; // the first significant digit is in the fraction
        if (magnitude + exponent > 0) return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::string realToText(double value) {
    if (value == 0.0 || !std::isfinite(value)) return "0";
    // 15 significant digits in scientific form, then written out positionally.
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                             std::chars_format::scientific, 14);
    std::string_view sci(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    auto ePos = sci.find('e');
    int exponent = std::stoi(std::string(sci.substr(ePos + 1)));
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.') digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (negative) out.push_back('-');
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        auto intLen = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intLen) {
            out += digits;
            out.append(intLen - digits.size(), '0');
        } else {
            out += digits.substr(0, intLen);
            out.push_back('.');
            out += digits.substr(intLen);
        }
    }
    return out;
}

double roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even.
    return std::nearbyint(value);
}

std::optional<std::int64_t> toInt64HalfEven(double value) {
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!(std::fabs(value) < limit)) return std::nullopt;
    return static_cast<std::int64_t>(std::nearbyint(value));
}

} // namespace fli
