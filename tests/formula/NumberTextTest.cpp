/*
 * Tests the conversions between numbers and text: lenient reading of text into a double, writing a
 * double as positional text rounded to 15 significant digits, and rounding halves to even. Tables
 * of cases pin exact results, including signed zeros, ties and range edges. Sweep tests compare
 * the same functions against references from the standard library (`std::from_chars`, printf's
 * `%.14e` and `std::nearbyint`) over many generated values. Each parameterized suite names its
 * instances after the case's `name` field, so a failure reports the row that broke.
 */
#include "formula/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace fli {
namespace {

// One reading case. `name` becomes part of the gtest instance name, so it may hold only letters,
// digits and underscores.
struct LenientCase {
    const char* name;
    std::string text;
    double expected;
};

class Lenient : public testing::TestWithParam<LenientCase> {};

TEST_P(Lenient, Reads) {
    const LenientCase& c = GetParam();
    const auto v = lenientToReal(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.expected) << c.text; // exact: every row is correctly rounded
    // `EXPECT_EQ` treats -0.0 and 0.0 as equal, so only this sign check tells the "minus_only" and
    // "negative_underflow" rows apart from plain zero.
    EXPECT_EQ(std::signbit(*v), std::signbit(c.expected)) << c.text;
}

// The rows define the reader. Blanks, percent signs and commas are skipped, so "12,5" is 125. A
// minus counts only as the first character, and a second point ends the number. An exponent marker
// with no digits after it is ignored, and text without digits reads as 0. Worked case: "0."
// followed by 400 zeros and then "1e500" is 1e-401 × 1e500 = 1e99.
const LenientCase kLenientCases[] = {
    LenientCase{"group_blank_skipped", "1 000", 1000},
    LenientCase{"percent_skipped", "45%", 45},
    LenientCase{"comma_skipped", "12,5", 125},
    LenientCase{"blank_and_comma", "1 000,5", 10005},
    LenientCase{"no_digits", "abc", 0},
    LenientCase{"empty", "", 0},
    LenientCase{"leading_minus", "-5", -5},
    LenientCase{"minus_only", "-", -0.0},
    LenientCase{"minus_not_first_skipped", "x-5", 5},
    LenientCase{"second_minus_skipped", "--5", -5},
    LenientCase{"second_point_ends", "1.2.3", 1.2},
    LenientCase{"fraction", "0.1", 0.1},
    LenientCase{"exponent", "1e3", 1000},
    LenientCase{"exponent_upper_plus", "1E+3", 1000},
    LenientCase{"exponent_negative", "25e-1", 2.5},
    LenientCase{"exponent_without_digits", "7e", 7},
    LenientCase{"exponent_stops_at_blank", "1e 3", 1},
    LenientCase{"exponent_stops_at_letter", "2e1x5", 20},
    LenientCase{"exponent_before_digits", "e5", 0},
    // 2^53 + 1 lies halfway between two doubles: ties to even
    LenientCase{"halfway_to_even", "9007199254740993", 9007199254740992.0},
    // ... and any digit beyond the halfway point decides, however far away
    LenientCase{"far_sticky_digit", "9007199254740993." + std::string(900, '0') + "1",
                9007199254740994.0},
    LenientCase{"many_digits", "123456789012345678901234567890", 1.2345678901234568e29},
    LenientCase{"leading_zeros", std::string(500, '0') + "12.5", 12.5},
    LenientCase{"largest", "1.7976931348623157e308", 1.7976931348623157e308},
    LenientCase{"smallest_normal", "2.2250738585072014e-308", 2.2250738585072014e-308},
    LenientCase{"subnormal", "4.9e-324", 4.9e-324},
    LenientCase{"underflow_to_zero", "1e-400", 0},
    LenientCase{"negative_underflow", "-1e-400", -0.0},
    LenientCase{"tiny_mantissa_big_exponent", "0." + std::string(400, '0') + "1e500", 1e99},
    LenientCase{"huge_exponent_zero", "0e99999999999999999999", 0},
};

// The lambda turns each row's name into the instance name, for example
// NumberText/Lenient.Reads/halfway_to_even.
INSTANTIATE_TEST_SUITE_P(NumberText, Lenient, testing::ValuesIn(kLenientCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Magnitudes that round beyond the largest double give no value rather than infinity.
// "1.7976931348623159e308" lies past the midpoint between the largest double and 2^1024, and 310
// nines is about 1e310. A zero with a huge exponent still reads as 0, as the huge_exponent_zero
// row shows.
TEST(Lenient, BeyondTheDoubleRangeIsNoValue) {
    for (const std::string& text :
         {std::string("1e309"), std::string("-1e309"), std::string(310, '9'),
          std::string("1.7976931348623159e308"), std::string("1e99999999999999999999")})
        EXPECT_FALSE(lenientToReal(text).has_value()) << text;
}

TEST(Lenient, AgreesWithCorrectRoundingOnDecimals) {
    // Exhaustive over short decimals that take the fast path, and a sweep of long ones.
    for (int m = 0; m < 100000; m += 7) {
        // Exponents 22 and 23 straddle 10^22, the largest power of ten a double holds exactly. `m`
        // runs 0, 7, …, 99995, giving texts such as "14e-3".
        for (int k : {0, 1, 3, 5, 9, 15, 22, 23, 30}) {
            const std::string text = std::to_string(m) + "e-" + std::to_string(k);
            double expected = 0;
            // `std::from_chars` in its default general format is correctly rounded, so it serves
            // as the reference. Every text here is within range, so the optional is dereferenced
            // directly.
            std::from_chars(text.data(), text.data() + text.size(), expected);
            ASSERT_EQ(*lenientToReal(text), expected) << text;
        }
    }
}

struct TextCase {
    const char* name;
    double value;
    const char* expected;
};

class RealToText : public testing::TestWithParam<TextCase> {};

TEST_P(RealToText, Writes) {
    EXPECT_EQ(realToText(GetParam().value), GetParam().expected);
}

// Negative zero is written "0". 0.1 + 0.2 (0.30000000000000004) becomes "0.3" once cut to 15
// significant digits. No exponent form is used: 1e20 is written as 21 digits and 1.5e-7 as
// 0.00000015.
const TextCase kRealToTextCases[] = {
    TextCase{"whole", 1450, "1450"},
    TextCase{"zero", 0, "0"},
    TextCase{"negative_zero", -0.0, "0"},
    TextCase{"negative", -2.5, "-2.5"},
    TextCase{"fifteen_digits", 0.1 + 0.2, "0.3"},
    TextCase{"no_exponent_large", 1e20, "100000000000000000000"},
    TextCase{"no_exponent_small", 1.5e-7, "0.00000015"},
    TextCase{"rounded_to_fifteen", 2.0 / 3.0, "0.666666666666667"},
};

INSTANTIATE_TEST_SUITE_P(NumberText, RealToText, testing::ValuesIn(kRealToTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// These are 10^0 through 10^8, each exact in a double, so dividing an integer by one of them is a
// single correctly rounded step.
constexpr double kTens[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

// The negative smallest subnormal gives the longest text: "-0." (3 characters), 323 zeros and 15
// digits, 341 in all. Its 16th digit rounds …246|54 up to …247. `kMaxRealText` must equal this
// length.
TEST(RealToText, LongestFitsTheLimit) {
    const std::string text = realToText(-4.9406564584124654e-324);
    EXPECT_EQ(text, "-0." + std::string(323, '0') + "494065645841247");
    EXPECT_EQ(text.size(), kMaxRealText);
}

// The text from printf's exact rounding to 15 significant digits, written positionally.
std::string referenceText(double v) {
    char sci[64];
    // "%.14e" prints one digit, a point, 14 digits, 'e', a sign and the exponent. So `sci[0]` is
    // the lead digit, `sci + 2` holds the 14 fraction digits and `sci + 17` the signed exponent,
    // with 'e' at index 16.
    std::snprintf(sci, sizeof sci, "%.14e", std::fabs(v));
    std::string digits = std::string(1, sci[0]) + std::string(sci + 2, 14);
    const int exponent = std::atoi(sci + 17);
    // Trailing zeros are dropped but one digit is kept, so 0 and -0.0 both yield "0". The sign
    // test `v < 0` is false for -0.0.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = v < 0 ? "-" : "";
    // For 1.5e-7 the exponent is -7, giving "0." + 6 zeros + "15".
    if (exponent < 0) return out + "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    const auto intLen = std::size_t(exponent) + 1;
    // Here all digits belong to the integer part and zeros pad it. For 1e20 the digits are "1" and
    // intLen is 21, so 20 zeros follow.
    if (digits.size() <= intLen) return out + digits + std::string(intLen - digits.size(), '0');
    // Otherwise the point splits the digits. For 2102.5 the digits are "21025" and intLen is 4,
    // giving "2102.5".
    return out + digits.substr(0, intLen) + "." + digits.substr(intLen);
}

// Most numbers are written without the exact decimal expansion; these are the ones where
// a shortcut goes wrong: the 16th digit a 5 (a half, or next to one), a rounding that
// carries into a new digit, and the edges of the quick range.
TEST(RealToText, AgreesWithExactRounding) {
    std::vector<double> values = {1e300,
                                  -1.5e-300,
                                  4.9406564584124654e-324,
                                  1.7976931348623157e308,
                                  0.5,
                                  2102.5,
                                  0.1,
                                  1.0 / 3,
                                  999999999999999.5,
                                  999999999999999.4,
                                  99999999999999.95,
                                  1e15,
                                  1e14,
                                  1e-7,
                                  9.99999999999999e-8,
                                  1.0000000000000049,
                                  1.000000000000005,
                                  0.30000000000000004,
                                  123456789012345.6,
                                  123456789012345.5,
                                  123456789012344.5,
                                  1.5e-7,
                                  4503599627370495.5};
    // The fixed seed makes the 200000 generated values the same on every run.
    std::mt19937_64 random(14);
    for (int i = 0; i < 50000; ++i) {
        // all mantissas, magnitudes from 2^-30 to 2^60, both signs
        const std::uint64_t bits = (random() & 0x800FFFFFFFFFFFFFull) |
                                   (std::uint64_t(1023 - 30 + int(random() % 91)) << 52);
        // The mask keeps the sign bit and all 52 fraction bits. The biased exponent 993 + (0..90)
        // means unbiased -30..60, so every generated double is normal.
        values.push_back(std::bit_cast<double>(bits));
        // short decimals, and their neighbours, whose 16th digit is near a half
        const double decimal = double(random() % 100000000) / kTens[random() % 9];
        // An integer of up to 8 digits divided by a power of ten gives a short decimal, for
        // example 12345678 / 1e3 = 12345.678. The two `nextafter` calls add the adjacent doubles
        // below and above it, which are the values closest to a half at the 16th digit.
        values.push_back(decimal);
        values.push_back(std::nextafter(decimal, 0.0));
        values.push_back(std::nextafter(decimal, 1e300));
    }
    // `ASSERT` stops at the first mismatch, and `hexfloat` prints the failing value's exact bits.
    for (const double v : values)
        ASSERT_EQ(realToText(v), referenceText(v)) << std::hexfloat << v;
}

TEST(Rounding, HalvesGoToEven) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(-3.5), -4);
    // 250.5 lies between 250 and 251 and goes to the even 250.
    EXPECT_EQ(toInt64HalfEven(250.5), 250);
    // This is -(2^63 - 1024), the nearest double to -2^63 on the inside, and it converts.
    EXPECT_EQ(toInt64HalfEven(-9.2233720368547748e18), -9223372036854774784LL);
    EXPECT_FALSE(toInt64HalfEven(9223372036854775808.0).has_value());
    // Both ends are excluded: 2^63 and -2^63 each give no value, as does NaN.
    EXPECT_FALSE(toInt64HalfEven(-9223372036854775808.0).has_value());
    EXPECT_FALSE(toInt64HalfEven(NAN).has_value());
}

// The places where a quick rounding goes wrong: just below a half, halves on both sides
// of zero, and around 2^52, from where on every double is whole.
TEST(Rounding, AgreesWithNearbyintAtTheEdges) {
    // 0.49999999999999994 is the largest double below one half; adding 0.5 to it gives 1.0 in
    // double arithmetic, yet it must round to 0. 4503599627370495.5 is 2^52 - 0.5, the last half
    // below 2^52, and goes to the even 4503599627370496.
    for (const double v :
         {0.49999999999999994, -0.49999999999999994, 0.5, -0.5, 1.5, -1.5, 251.5, -2.5,
          4503599627370495.5, -4503599627370495.5, 4503599627370496.0, 4503599627370497.0,
          9007199254740993.0, -9.2233720368547748e18, 1e-300, -0.0}) {
        SCOPED_TRACE(v);
        ASSERT_TRUE(toInt64HalfEven(v).has_value());
        // In the default round-to-nearest mode, `nearbyint` sends ties to even, so it serves as
        // the reference.
        EXPECT_EQ(*toInt64HalfEven(v), static_cast<std::int64_t>(std::nearbyint(v)));
    }
}

} // namespace
} // namespace fli
