#include "NumberText.h"

#include "DecimalBuilder.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace fli {

namespace {

std::optional<double> lenientToRealSlow(const char* p, const char* end, bool negative) {
    DecimalBuilder digits;
    bool fraction = false;
    std::int64_t exponent = 0;
    for (; p != end; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            digits.digit(c, fraction);
        } else if (c == '.') {
            if (fraction) break;
            fraction = true;
        } else if (c == 'e' || c == 'E') {
            ++p;
            bool exponentNegative = false;
            if (p != end && (*p == '+' || *p == '-')) exponentNegative = *p++ == '-';
            for (; p != end && *p >= '0' && *p <= '9'; ++p)
                DecimalBuilder::exponentDigit(exponent, *p);
            if (exponentNegative) exponent = -exponent;
            break;
        }
        // Every other character is skipped: '1 000' is 1000, '45%' is 45.
    }
    return digits.finish(negative, exponent);
}

} // namespace

std::optional<double> lenientToReal(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    // The commonest text, a few plain digits ('45', '1006'), is exact as it stands.
    if (p != end && end - p <= 15) {
        std::uint64_t m = 0;
        const char* q = p;
        for (unsigned d; q != end && (d = unsigned(static_cast<unsigned char>(*q)) - '0') < 10; ++q)
            m = m * 10 + d;
        if (q == end) return negative ? -double(m) : double(m);
    }
    // The short way: up to 19 digits in one integer, then one exact scaling. Anything it
    // cannot finish exactly is read again the long way.
    const char* const start = p;
    std::uint64_t m = 0;
    int count = 0;
    int fractionDigits = 0;
    bool fraction = false;
    for (; p != end; ++p) {
        const unsigned d = unsigned(static_cast<unsigned char>(*p)) - '0';
        if (d < 10) {
            m = m * 10 + d;
            ++count;
            fractionDigits += fraction;
        } else if (*p == '.') {
            if (fraction) break;
            fraction = true;
        } else if ((*p | 0x20) == 'e') {
            return lenientToRealSlow(start, end, negative);
        }
    }
    double v;
    if (count <= 19 && DecimalBuilder::exact(m, -fractionDigits, v)) return negative ? -v : v;
    return lenientToRealSlow(start, end, negative);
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
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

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

} // namespace fli
