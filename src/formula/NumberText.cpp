#include "NumberText.h"

#include "DecimalBuilder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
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

namespace {

// 10^0 to 10^22, all exact doubles.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The 15 significant digits of `a` (positive, finite) as a whole number from 10^14 to
// 10^15 − 1, and the power of ten of the first one, computed directly when that is safe.
// Below 2^52 every half is a double, and rounding is monotonic, so the product a · 10^s
// rounds to the same whole number as the exact product unless the rounded product is a
// half itself: then the exact decimal expansion decides (false).
bool quickDigits(double a, std::uint64_t& digits, int& exponent) {
    if (!(a >= 1e-7 && a < 1e15)) return false;
    // floor(b · log10 2) for the binary exponent b: floor(log10 a) or one less.
    const int binary = int((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7FF) - 1023;
    int s = 14 - ((binary * 78913) >> 18);
    double p = a * kPowersOfTen[s];
    if (p >= 1e15) p = a * kPowersOfTen[--s];
    constexpr double twoTo52 = 4503599627370496.0;
    const double whole = (p + twoTo52) - twoTo52; // nearest, as p < 2^52
    if (std::fabs(p - whole) == 0.5 || whole < 1e14 || whole >= 1e15) return false;
    digits = static_cast<std::uint64_t>(whole);
    exponent = 14 - s;
    return true;
}

// Writes `v` (below 10^8) as exactly eight digits, two at a time.
void writeEight(char* out, std::uint32_t v) {
    static constexpr auto kPairs = [] {
        std::array<char, 200> pairs{};
        for (int i = 0; i < 100; ++i) {
            pairs[2 * i] = char('0' + i / 10);
            pairs[2 * i + 1] = char('0' + i % 10);
        }
        return pairs;
    }();
    for (int k = 6; k >= 0; k -= 2) {
        const std::uint32_t rest = v / 100;
        std::memcpy(out + k, &kPairs[2 * (v - rest * 100)], 2);
        v = rest;
    }
}

// The same from the exact decimal expansion, rounded to 15 significant digits: the
// digits are written at `digits`.
void exactDigits(double a, char* digits, int& exponent) {
    std::array<char, 64> buf{};
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::scientific, 14);
    // d.dddddddddddddde±x
    int k = 0;
    for (const char* p = buf.data(); p != res.ptr && *p != 'e'; ++p)
        if (*p != '.') digits[k++] = *p;
    std::from_chars(buf.data() + 17 + (buf[17] == '+'), res.ptr, exponent);
}

} // namespace

char* writeReal(double value, char* out) {
    if (value == 0.0 || !std::isfinite(value)) {
        *out = '0';
        return out + 1;
    }
    if (value < 0) *out++ = '-';
    // 15 significant digits and the power of ten of the first one, then written out
    // positionally. Zeros follow the digits, so that the whole places and the fraction
    // of the usual numbers are copied in blocks of one fixed size.
    char buffer[32];
    std::memset(buffer, '0', sizeof buffer);
    char* const digits = buffer + 1; // after the leading 0 of the first eight
    int exponent = 0;
    int count = 15; // without the trailing zeros
    std::uint64_t whole;
    if (quickDigits(std::fabs(value), whole, exponent)) {
        const auto low = std::uint32_t(whole % 100000000);
        writeEight(buffer, std::uint32_t(whole / 100000000));
        writeEight(buffer + 8, low);
        if (low == 0) count = 7; // the usual whole number: the last eight are zeros
    } else {
        exactDigits(std::fabs(value), digits, exponent);
    }
    while (count > 1 && digits[count - 1] == '0')
        --count;

    if (exponent >= 0 && exponent < 15) {
        const int places = exponent + 1;
        std::memcpy(out, digits, 16);
        out += places;
        if (count <= places) return out;
        *out++ = '.';
        std::memcpy(out, digits + places, 16);
        return out + (count - places);
    }
    if (exponent < 0 && exponent >= -8) {
        std::memcpy(out, "0.0000000", 9);
        out += 1 - exponent; // "0." and the zeros after the point
        std::memcpy(out, digits, 16);
        return out + count;
    }
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -exponent - 1, '0');
        return std::copy_n(digits, count, out);
    }
    out = std::copy_n(digits, count, out);
    return std::fill_n(out, exponent + 1 - count, '0');
}

std::string realToText(double value) {
    char text[kMaxRealText];
    return std::string(text, writeReal(value, text));
}

double roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even.
    return std::nearbyint(value);
}

} // namespace fli
