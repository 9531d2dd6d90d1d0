/*
 * Checks that the formatting element replaces each %k in its mask with the text of argument k and
 * fires the whole result once. An argument whose data input is linked uses the linked value unless
 * that value answers Break. An unlinked argument, or one answering Break, takes the next value
 * from the arriving chain, in argument order. Placeholders that name no argument stay as written,
 * and substituted text is not scanned again.
 */
#include "runtime/elements/THIFormatStr.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace fli;
using namespace fli::test;

// dataStr is zero-based, so indices 1 and 2 are arguments 2 and 3. Argument 1 stays unlinked and
// takes "2.102", which gives "2;2.102;$".
TEST(THIFormatStr, RowBuilderTakesTheArrivingTextForItsUnlinkedArgument) {
    LiveRuntime live;
    THIFormatStr rowBuilder(live.runtime, 3);
    rowBuilder.mask = "%2;%1;%3";
    Source month(live.runtime, TData::integer(2)), label(live.runtime, TData::string("$"));
    rowBuilder.dataStr[1].connect(month, 0);
    rowBuilder.dataStr[2].connect(label, 0);
    Recorder out(live.runtime);
    rowBuilder.onResult.connect(out, 0);
    TData arriving = TData::string("2.102");
    sendTo(rowBuilder, THIFormatStr::EventInput::doFormat, arriving);
    ASSERT_EQ(out.calls.size(), 1u);
    EXPECT_EQ(out.last().type, DataType::String);
    EXPECT_EQ(out.last().sdata, "2;2.102;$");
}

namespace {

struct MaskCase {
    const char* name;
    int arguments;
    std::string mask;
    std::string expected;
};

} // namespace

// Digits after % are read as one number, so with 3 arguments %12 and %31 name nothing. The long
// number is 2^64 + 1, which would become argument 1 if the count wrapped.
TEST(THIFormatStr, ReplacesOnlyPlaceholdersThatNameAnArgument) {
    // Argument k is the text "<k>": the pending values 1..N in order.
    const MaskCase cases[] = {
        {"each placeholder where it stands", 3, "%3-%1-%2-%1", "<3>-<1>-<2>-<1>"},
        {"a further digit makes another number", 3, "%12|%31", "%12|%31"},
        {"two-digit argument number", 10, "%10,%1", "<10>,<1>"},
        {"zero and leading zero are no argument", 3, "%0 %01", "%0 %01"},
        {"percent without digits stays", 2, "100% %x %", "100% %x %"},
        {"doubled percent keeps one and replaces the rest", 2, "%%2", "%<2>"},
        {"a huge number does not overflow into an argument", 3, "%18446744073709551617",
         "%18446744073709551617"},
        {"sentence of the bonus panel", 2, "\xC1\xEE\xED\xF3\xF1 \xED\xE0 %1 %2",
         "\xC1\xEE\xED\xF3\xF1 \xED\xE0 <1> <2>"},
        {"empty mask", 2, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveRuntime live;
        THIFormatStr format(live.runtime, c.arguments);
        format.mask = Cp1251Text::fromBytes(c.mask);
        Recorder out(live.runtime);
        format.onResult.connect(out, 0);
        TData pending;
        // Chains "<1>".."<N>" with no data input linked, so each argument takes its own pending
        // value.
        for (int k = 1; k <= c.arguments; ++k) {
            char text[16];
            std::snprintf(text, sizeof text, "<%d>", k);
            TData v = TData::string(text);
            if (k == 1) {
                pending = v;
            } else {
                pending.append(v);
            }
        }
        sendTo(format, THIFormatStr::EventInput::doFormat, pending);
        ASSERT_EQ(out.calls.size(), 1u);
        EXPECT_EQ(out.last().sdata, c.expected);
    }
}

TEST(THIFormatStr, ArgumentsAreReadInOrderAsTextAndNotScannedAgain) {
    LiveRuntime live;
    THIFormatStr format(live.runtime, 4);
    format.mask = "[%4][%3][%2][%1]";
    // Argument 2 answers Break, so like the unlinked 1 it takes a pending value, in
    // argument order whatever order the mask names them in.
    Source breaks(live.runtime, TData::breakValue()), real(live.runtime, TData::real(0.1 + 0.2)),
        empty(live.runtime);
    format.dataStr[1].connect(breaks, 0);
    format.dataStr[2].connect(real, 0);
    format.dataStr[3].connect(empty, 0);
    Recorder out(live.runtime);
    format.onResult.connect(out, 0);
    // Arguments 1 and 2 take "%2" and -7 in turn, and "unused" is left over. Argument 3 prints the
    // real as 0.3, and the empty argument 4 prints as nothing.
    TData arriving = chain({TData::string("%2"), TData::integer(-7), TData::string("unused")});
    sendTo(format, THIFormatStr::EventInput::doFormat, arriving);
    ASSERT_EQ(out.calls.size(), 1u);
    EXPECT_EQ(out.last().sdata, "[][0.3][-7][%2]");
}
