// The number formatting sub-scheme built from the elements as its element graph: the
// strongest check that length, arithmetic, insertion, comparison, shared variables,
// hubs and the data sender keep the contracts the graph relies on.
#include "runtime/Probe.h"
#include "runtime/elements/THIDoData.h"
#include "runtime/elements/THIGlobalVar.h"
#include "runtime/elements/THIHub.h"
#include "runtime/elements/THIIf_else.h"
#include "runtime/elements/THIInsert.h"
#include "runtime/elements/THILength.h"
#include "runtime/elements/THIMath.h"

#include <gtest/gtest.h>

using namespace fli;
using namespace fli::test;

namespace {

// Wires the elements into the digit grouping scheme, all reading one shared cell. The input is
// stored and its length L is taken. When L > 6, a "." goes in at position L - 5 and the result is
// stored back. When L > 6 or L > 3, a "." then goes in at the new length minus 2, before the last
// three characters. Otherwise the stored value is passed on unchanged.
class FormattingGraph {
public:
    explicit FormattingGraph(Runtime& rt)
        : lengthA(rt), minus5(rt), insertA(rt), more6(rt), minus2(rt), var1(rt), insertB(rt),
          lengthB(rt), var2(rt), var3(rt), var4(rt), more3(rt), var5(rt), join1(rt, 2, 1),
          split(rt, 1, 2), join2(rt, 2, 1), var6(rt), pass(rt), output(rt) {
        // op1 is not set here, so the length arriving with the event is what 5 or 2 is subtracted
        // from, giving a one-based insert position.
        minus5.operation = minus2.operation = THIMath::Operation::Subtract;
        minus5.op2 = 5;
        minus2.op2 = 2;
        insertA.insertText = insertB.insertText = ".";
        more6.comparison = more3.comparison = THIIf_else::Comparison::Greater;
        more6.op2 = TData::integer(6);
        more3.op2 = TData::integer(3);
        // Six variables of one name share the runtime cell that the second test reads back as STR.
        for (THIGlobalVar* v : {&var1, &var2, &var3, &var4, &var5, &var6})
            v->name = "str";

        lengthA.onLength.connect(more6, THIIf_else::doCompare);
        lengthA.dataText.connect(var4, THIGlobalVar::var);
        minus5.onResult.connect(insertA, THIInsert::doInsert);
        insertA.onResult.connect(var1, THIGlobalVar::doValue);
        insertA.dataText.connect(var3, THIGlobalVar::var);
        insertA.dataPosition.connect(minus5, THIMath::result);
        more6.onTrue.connect(minus5, THIMath::doOperation);
        more6.onFalse.connect(more3, THIIf_else::doCompare);
        minus2.onResult.connect(insertB, THIInsert::doInsert);
        // The once-grouped text is stored first, so lengthB and insertB measure and edit text that
        // already holds the first separator.
        var1.onValue.connect(join1, THIHub::doEvent1);
        insertB.onResult.connect(join2, THIHub::doEvent1);
        insertB.dataText.connect(var2, THIGlobalVar::var);
        insertB.dataPosition.connect(minus2, THIMath::result);
        lengthB.onLength.connect(minus2, THIMath::doOperation);
        lengthB.dataText.connect(var5, THIGlobalVar::var);
        more3.onTrue.connect(join1, THIHub::doEvent2);
        // Short input re-emits the cell's own value, which is why 250 comes back as an Integer.
        more3.onFalse.connect(pass, THIDoData::doData);
        join1.onEvents[0].connect(lengthB, THILength::doLength);
        // The hub fires its outputs first to last, so the cell holds the input before lengthA
        // reads it.
        split.onEvents[0].connect(var4, THIGlobalVar::doValue);
        split.onEvents[1].connect(lengthA, THILength::doLength);
        join2.onEvents[0].connect(output, 0);
        pass.onEventData.connect(join2, THIHub::doEvent2);
        pass.dataValue.connect(var6, THIGlobalVar::var);
    }

    void send(TData x) { split.onEvent(THIHub::doEvent1, x); }

    THILength lengthA;
    THIMath minus5;
    THIInsert insertA;
    THIIf_else more6;
    THIMath minus2;
    THIGlobalVar var1;
    THIInsert insertB;
    THILength lengthB;
    THIGlobalVar var2, var3, var4;
    THIIf_else more3;
    THIGlobalVar var5;
    THIHub join1, split, join2;
    THIGlobalVar var6;
    THIDoData pass;
    Recorder output;
};

} // namespace

TEST(FormattingGraph, GroupsDigitsByThreeFromTheRightAtMostTwice) {
    struct Case {
        const char* name;
        TData in;
        TData expected;
    };
    // Traces: 1234567 has L = 7, so a "." goes in at 2 giving "1.234567", whose length 8 puts the
    // second at 6, "1.234.567". 1234567890 gets only positions 5 and then 9. -123 has L = 4, skips
    // the first step and gets "." at 2, "-.123". "1000.5" has L = 6, which is not above 6, so only
    // position 4 applies, giving "100.0.5".
    const Case cases[] = {
        {"seven digits", TData::integer(1234567), TData::string("1.234.567")},
        {"six digits", TData::string("123456"), TData::string("123.456")},
        {"five digits", TData::integer(25000), TData::string("25.000")},
        {"four digits", TData::string("1000"), TData::string("1.000")},
        {"three digits come back unchanged, of their own kind", TData::integer(250),
         TData::integer(250)},
        {"three-character text unchanged", TData::string("999"), TData::string("999")},
        {"empty text unchanged", TData::string(""), TData::string("")},
        {"ten digits get only two separators", TData::string("1234567890"),
         TData::string("1234.567.890")},
        {"sign counts as a character", TData::integer(-1234), TData::string("-1.234")},
        {"sign before three digits", TData::integer(-123), TData::string("-.123")},
        {"sign before six digits", TData::integer(-123456), TData::string("-.123.456")},
        {"fraction is just more characters", TData::string("1000.5"), TData::string("100.0.5")},
        {"separators already there get more", TData::string("1.000"), TData::string("1..000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveRuntime live;
        FormattingGraph graph(live.runtime);
        graph.send(c.in);
        ASSERT_EQ(graph.output.calls.size(), 1u); // exactly one output per input
        EXPECT_EQ(graph.output.last().type, c.expected.type);
        EXPECT_EQ(toText(graph.output.last()), toText(c.expected));
    }
}

// Each send stores its input and finishes its whole pass before the next send, so interleaving the
// two graphs on one cell changes neither output.
TEST(FormattingGraph, TwoCopiesShareTheCellWithoutDisturbingEachOther) {
    LiveRuntime live;
    FormattingGraph table(live.runtime), bonus(live.runtime);
    table.send(TData::integer(1234567));
    bonus.send(TData::integer(1234567));
    bonus.send(TData::integer(250));
    table.send(TData::integer(86381));
    EXPECT_EQ(table.output.texts(), (std::vector<std::string>{"1.234.567", "86.381"}));
    EXPECT_EQ(bonus.output.texts(), (std::vector<std::string>{"1.234.567", "250"}));
    // The later run's value is what the shared cell is left holding.
    EXPECT_EQ(live.runtime.sharedCell("STR").idata, 86381);
}
