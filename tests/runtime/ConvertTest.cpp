/*
 * Checks the conversions of a TData value to a real, a 32-bit integer and text. Each check is a
 * table of named cases run in a loop under SCOPED_TRACE, so a failure shows the case's name. Reals
 * come from toRealChecked, which reports an out-of-range number as an empty optional, and from
 * toReal, which reads that case as zero. Integers come from toInteger and text from toText. A
 * Color value with every slot filled shows that only the value's kind decides what is read.
 */
#include "runtime/Convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace fli;

namespace {

// Fills the integer, text and real slots of a Color value, so a conversion that gives 0 or empty
// text for it shows that it ignores the slots of a kind it does not convert.
TData colorValue() {
    TData d;
    d.type = DataType::Color;
    d.idata = 255;
    d.sdata = "12";
    d.rdata = 3.0;
    return d;
}

struct RealCase {
    const char* name;
    TData in;
    double expected;
};

TEST(Convert, NumberFromTData) {
    const RealCase cases[] = {
        {"integer by value", TData::integer(-7), -7},
        {"real by value", TData::real(2.5), 2.5},
        {"plain digits", TData::string("45"), 45},
        {"blank skipped", TData::string("1 000"), 1000},
        {"percent sign skipped", TData::string("45%"), 45},
        {"comma skipped, not a decimal point", TData::string("12,5"), 125},
        {"first point starts the fraction", TData::string("1000.25"), 1000.25},
        {"second point ends the number", TData::string("1.2.3"), 1.2},
        {"minus counts in the first place only", TData::string("5-3"), 53},
        {"leading minus", TData::string("-2.5"), -2.5},
        {"exponent", TData::string("1.5e2"), 150},
        {"negative capital exponent", TData::string("25E-1"), 2.5},
        {"underflow is zero, not a failure", TData::string("1e-999"), 0},
        {"no digits at all", TData::string("abc"), 0},
        {"empty text", TData::string(""), 0},
        {"null", TData(), 0},
        {"other kinds are 0 whatever their slots hold", colorValue(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // ASSERT ends the test before the next line can dereference an empty optional.
        ASSERT_TRUE(toRealChecked(c.in).has_value());
        EXPECT_DOUBLE_EQ(*toRealChecked(c.in), c.expected);
        // Within the double range both entries must give the same number.
        EXPECT_DOUBLE_EQ(toReal(c.in), c.expected);
    }
}

TEST(Convert, NumberBeyondTheDoubleRangeIsReportedAndReadsAsZero) {
    // The run of 401 nines, like 1e999, is above the largest double, about 1.8e308.
    const std::string texts[] = {"1e999", "-1e400", std::string(401, '9')};
    for (const std::string& s : texts) {
        // Only the first ten characters go into the trace, so the long run of nines stays
        // readable.
        SCOPED_TRACE(s.substr(0, 10));
        EXPECT_FALSE(toRealChecked(TData::string(s)).has_value());
        EXPECT_EQ(toReal(TData::string(s)), 0.0);
    }
}

struct IntegerCase {
    const char* name;
    TData in;
    std::int32_t expected;
};

// Reals round half to even before only the low 32 bits are kept, so 3000000000 less 2^32 gives
// -1294967296. Text is read as a leading signed integer, so a leading blank yields 0.
TEST(Convert, IntegerFromTData) {
    const IntegerCase cases[] = {
        {"integer by value", TData::integer(-2147483647 - 1), -2147483647 - 1},
        {"real half goes to even, down", TData::real(2102.5), 2102},
        {"real half goes to even, up", TData::real(3.5), 4},
        {"negative half goes to even", TData::real(-2.5), -2},
        {"real just under a half", TData::real(2.4999999), 2},
        {"real keeps the low 32 bits", TData::real(3000000000.0), -1294967296},
        {"real beyond 2^63 cannot be rounded", TData::real(1e19), 0},
        {"real not a number", TData::real(std::numeric_limits<double>::quiet_NaN()), 0},
        {"text stops at the point", TData::string("12.5"), 12},
        {"text with sign and trailing letters", TData::string("-12abc"), -12},
        {"text with plus sign", TData::string("+7"), 7},
        {"text starting with a blank", TData::string(" 12"), 0},
        {"text without digits", TData::string("abc"), 0},
        {"null", TData(), 0},
        {"other kind", colorValue(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toInteger(c.in), c.expected);
    }
}

struct TextCase {
    const char* name;
    TData in;
    const char* expected;
};

// Reals are written with at most 15 significant digits and never with an exponent. So
// 123456789012345678 becomes 123456789012346000, 1e-7 becomes 0.0000001, and negative zero loses
// its sign.
TEST(Convert, TextFromTData) {
    const TextCase cases[] = {
        {"negative integer", TData::integer(-42), "-42"},
        {"smallest integer", TData::integer(-2147483647 - 1), "-2147483648"},
        {"string unchanged, Windows-1251 bytes too", TData::string("\xD0\xF3\xE1."),
         "\xD0\xF3\xE1."},
        {"null", TData(), ""},
        {"break", TData::breakValue(), ""},
        {"other kind", colorValue(), ""},
        {"real zero", TData::real(0.0), "0"},
        {"real negative zero", TData::real(-0.0), "0"},
        {"real whole number", TData::real(1450.0), "1450"},
        {"real with a half", TData::real(2102.5), "2102.5"},
        {"real 1e15 without exponent", TData::real(1e15), "1000000000000000"},
        {"real 1e21 without exponent", TData::real(1e21), "1000000000000000000000"},
        // 0.30000000000000004 has 17 significant digits; 15 of them round to 0.3.
        {"real 0.1+0.2", TData::real(0.1 + 0.2), "0.3"},
        {"real small, written out", TData::real(1e-7), "0.0000001"},
        {"real beyond 15 digits", TData::real(123456789012345678.0), "123456789012346000"},
        {"real negative fraction", TData::real(-0.5), "-0.5"},
        {"real third", TData::real(1.0 / 3.0), "0.333333333333333"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toText(c.in), c.expected);
    }
}

} // namespace
