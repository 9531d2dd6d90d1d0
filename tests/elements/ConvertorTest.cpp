/*
 * Checks that THIConvertor reads an arriving value as a number and rounds it half to even into a
 * 32-bit integer, sent out as an Integer on onResult. With rangeChecked set, a value whose rounded
 * result leaves the 32-bit range goes to onOverflow instead, carrying the value exactly as it
 * arrived; infinity and not-a-number go the same way. Unchecked, a too-large value keeps its low
 * 32 bits or becomes 0 when it cannot be rounded at all. Each case builds its own runtime,
 * convertor and recorders, so no state carries from one case to the next.
 */
#include "runtime/elements/THIConvertor.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

#include <limits>

using namespace fli;
using namespace fli::test;

namespace {

struct Outcome {
    // value is compared only when result is true; an overflow case is checked against the arriving
    // value instead.
    bool result; // onResult fired (else onOverflow)
    std::int32_t value;
};

struct ConvertCase {
    const char* name;
    bool rangeChecked;
    TData in;
    Outcome expected;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST(THIConvertor, RoundsRealsToIntegersHalvesToEven) {
    // Worked numbers: 3000000000 - 4294967296 = -1294967296 for the unchecked low bits.
    // 2147483647.5 rounds to the even 2147483648, one past the top, so it overflows. -2147483648.5
    // rounds to the even -2147483648, which is exactly the bottom, so it fits. "12,5" reads as
    // 125, so the comma is not taken as a decimal point.
    const ConvertCase cases[] = {
        // The worked example's months 1 to 4.
        {"whole amount", false, TData::real(1450.0), {true, 1450}},
        {"half goes down to the even 2102", false, TData::real(2102.5), {true, 2102}},
        {"above a half goes up", false, TData::real(3048.625), {true, 3049}},
        {"half goes up to the even 4", false, TData::real(3.5), {true, 4}},
        {"negative half to even", false, TData::real(-2.5), {true, -2}},
        {"integer by value", false, TData::integer(7), {true, 7}},
        {"text by the lenient reading", false, TData::string("12,5"), {true, 125}},
        {"null as 0", false, TData(), {true, 0}},
        {"unchecked keeps the low 32 bits", false, TData::real(3000000000.0), {true, -1294967296}},
        {"unchecked gives 0 when nothing can be rounded", false, TData::real(1e19), {true, 0}},
        {"unchecked text beyond the double range is 0", false, TData::string("1e999"), {true, 0}},
        {"checked largest fitting value", true, TData::real(2147483647.4), {true, 2147483647}},
        {"checked half above the top rounds out of range",
         true,
         TData::real(2147483647.5),
         {false, 0}},
        {"checked half below the bottom rounds to the even bottom",
         true,
         TData::real(-2147483648.5),
         {true, std::numeric_limits<std::int32_t>::min()}},
        {"checked below the bottom", true, TData::real(-2147483649.0), {false, 0}},
        {"checked 1e19", true, TData::real(1e19), {false, 0}},
        {"checked infinity", true, TData::real(kInf), {false, 0}},
        {"checked not a number",
         true,
         TData::real(std::numeric_limits<double>::quiet_NaN()),
         {false, 0}},
        {"checked text beyond the double range", true, TData::string("1e999"), {false, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveRuntime live;
        THIConvertor convertor(live.runtime);
        convertor.rangeChecked = c.rangeChecked;
        Recorder result(live.runtime), overflow(live.runtime);
        convertor.onResult.connect(result, 0);
        convertor.onOverflow.connect(overflow, 0);
        // A copy is sent so that c.in stays as declared for the comparisons at the overflow
        // branch.
        TData arriving = c.in;
        sendTo(convertor, THIConvertor::EventInput::doConvert, arriving);
        if (c.expected.result) {
            ASSERT_EQ(result.calls.size(), 1u);
            EXPECT_TRUE(overflow.calls.empty());
            // The type is checked as well as the value, so a Real holding the same number would
            // fail.
            EXPECT_EQ(result.last().type, DataType::Integer);
            EXPECT_EQ(result.last().idata, c.expected.value);
        } else {
            EXPECT_TRUE(result.calls.empty());
            ASSERT_EQ(overflow.calls.size(), 1u);
            // The overflow carries the value as it arrived.
            EXPECT_EQ(overflow.last().type, c.in.type);
            EXPECT_EQ(toText(overflow.last()), toText(c.in));
        }
    }
}
