/*
 * Tests the integer arithmetic element. Each operand comes from its linked data input, else from a
 * nonzero default, else from the values arriving with the event, and text is read leniently. The
 * total is rounded half to even and cut to 32 bits. Unchecked, it keeps the low 32 bits. With
 * int32Checked, a total outside the int32 range is refused: onOverflow fires instead of onResult,
 * and the result output stays as it was.
 */
#include "runtime/elements/THIMath.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

using namespace fli;
using namespace fli::test;

namespace {

// Reads the result data output, which must answer an Integer even before any operation.
std::int32_t resultOf(THIMath& math) {
    TData out;
    readFrom(math, THIMath::DataOutput::result, out);
    EXPECT_EQ(out.type, DataType::Integer);
    return out.idata;
}

// A linked operand answers this; NoLink leaves the operand unlinked.
const TData NoLink = TData::breakValue();

// A source1 or source2 equal to NoLink leaves that operand unlinked. A fires value of false means
// a refused operation: no onResult and one onOverflow.
struct MathCase {
    const char* name;
    THIMath::Operation operation;
    double op1, op2;
    TData source1, source2;
    TData arriving;
    bool int32Checked;
    bool fires;
    std::int32_t expected;
};

} // namespace

// Each case gets a fresh runtime and element, so no result carries over from one case to the next.
TEST(THIMath, ReadsOperandsWithFallbackAndDeliversTheRoundedLow32Bits) {
    using Op = THIMath::Operation;
    // Its idata is 1, yet the case below expects it to add nothing to 1000.
    const TData failedFormula = [] {
        TData d; // what a failed formula's result output answers
        d.idata = 1;
        d.sdata = "MathParse Exception";
        return d;
    }();
    // Worked values: "12,5" counts as 125 and "abc" as 0. 2.5 rounds to 2 and 3.5 to 4. 3000000000
    // - 2^32 = -1294967296. Checked, 2147483647.4 rounds to 2147483647 and -2147483648.5 to the
    // even -2147483648.
    const MathCase cases[] = {
        // Unlinked operands: a nonzero default, else the values that came with the event.
        {"nonzero default wins over the arriving value", Op::Add, 10, 2, NoLink, NoLink,
         TData::integer(4), false, true, 12},
        {"zero default takes the arriving value", Op::Add, 0, 5, NoLink, NoLink, TData::integer(7),
         false, true, 12},
        {"both defaults 0 take two arriving values", Op::Add, 0, 0, NoLink, NoLink,
         chain({TData::integer(9), TData::integer(4)}), false, true, 13},
        // The bonus panel's total: the sum box text plus the bonus formula's result.
        {"sum text plus bonus", Op::Add, 0, 0, TData::string("1000"), TData::integer(250), TData(),
         false, true, 1250},
        {"failed formula counts as 0", Op::Add, 0, 0, TData::string("1000"), failedFormula, TData(),
         false, true, 1000},
        {"lenient text", Op::Add, 0, 0, TData::string("12,5"), TData::string("abc"), TData(), false,
         true, 125},
        {"half to even, down", Op::Add, 0, 0, TData::string("2.5"), TData::integer(0), TData(),
         false, true, 2},
        {"half to even, up", Op::Add, 0, 0, TData::real(3.25), TData::real(0.25), TData(), false,
         true, 4},
        {"unchecked total keeps the low 32 bits", Op::Add, 0, 0, TData::string("3000000000"),
         TData::integer(0), TData(), false, true, -1294967296},
        {"unchecked operand beyond the double range counts as 0", Op::Add, 0, 0,
         TData::string("1e999"), TData::integer(5), TData(), false, true, 5},
        {"unchecked total beyond 2^63 gives 0", Op::Add, 0, 0, TData::string("1e19"),
         TData::integer(5), TData(), false, true, 0},
        {"checked largest total", Op::Add, 0, 0, TData::string("2147483646"), TData::real(1.4),
         TData(), true, true, 2147483647},
        {"checked smallest total", Op::Add, 0, 0, TData::integer(-2147483647 - 1),
         TData::real(-0.5), TData(), true, true, -2147483647 - 1},
        {"checked total one past the top", Op::Add, 0, 0, TData::string("2147483647"),
         TData::integer(1), TData(), true, false, 0},
        {"checked total one past the bottom", Op::Add, 0, 0, TData::integer(-2147483647 - 1),
         TData::integer(-1), TData(), true, false, 0},
        {"checked total past 2^63", Op::Add, 0, 0, TData::string("1e19"), TData::integer(1),
         TData(), true, false, 0},
        {"checked operand beyond the double range", Op::Add, 0, 0, TData::string("1e999"),
         TData::integer(1), TData(), true, false, 0},
        {"checked sum overflowing the doubles", Op::Add, 0, 0, TData::real(1.7e308),
         TData::real(1.7e308), TData(), true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveRuntime live;
        THIMath math(live.runtime);
        math.operation = c.operation;
        math.op1 = c.op1;
        math.op2 = c.op2;
        math.int32Checked = c.int32Checked;
        Source s1(live.runtime, c.source1), s2(live.runtime, c.source2);
        // Only a real source is connected; NoLink cases leave the operand to its default and the
        // arriving values.
        if (!c.source1.isBreak()) math.dataOp1.connect(s1, 0);
        if (!c.source2.isBreak()) math.dataOp2.connect(s2, 0);
        Recorder out(live.runtime), overflow(live.runtime);
        math.onResult.connect(out, 0);
        math.onOverflow.connect(overflow, 0);
        // Before any operation the result output reads 0.
        EXPECT_EQ(resultOf(math), 0);

        TData arriving = c.arriving;
        sendTo(math, THIMath::EventInput::doOperation, arriving);
        if (c.fires) {
            ASSERT_EQ(out.calls.size(), 1u);
            EXPECT_EQ(out.last().type, DataType::Integer);
            EXPECT_EQ(out.last().idata, c.expected);
            EXPECT_EQ(resultOf(math), c.expected);
        } else {
            EXPECT_TRUE(out.calls.empty());
            EXPECT_EQ(resultOf(math), 0);
        }
        // Only a checked operation says that it refused.
        EXPECT_EQ(overflow.calls.size(), c.fires ? 0u : 1u);
    }
}

// A refused operation fires nothing on onResult. The result output, and any link to it, keep the
// last accepted total, 1000 + 250.
TEST(THIMath, RefusedCheckedOperationKeepsThePreviousResult) {
    LiveRuntime live;
    THIMath adder(live.runtime);
    adder.int32Checked = true;
    Source sum(live.runtime, TData::string("1000")), bonus(live.runtime, TData::integer(250));
    adder.dataOp1.connect(sum, 0);
    adder.dataOp2.connect(bonus, 0);
    Recorder out(live.runtime);
    adder.onResult.connect(out, 0);
    TData none;
    sendTo(adder, THIMath::EventInput::doOperation, none);
    // Text beyond the double range makes the checked add refuse.
    sum.value = TData::string("1e999");
    sendTo(adder, THIMath::EventInput::doOperation, none);
    EXPECT_EQ(out.texts(), (std::vector<std::string>{"1250"}));
    EXPECT_EQ(resultOf(adder), 1250);
    // The result output read through a link, as the bonus panel's boundary reads it.
    DataInput link;
    link.connect(adder, THIMath::DataOutput::result);
    EXPECT_EQ(link.read().idata, 1250);
}
