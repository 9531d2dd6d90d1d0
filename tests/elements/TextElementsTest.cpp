// Length and insertion, the text elements of the number formatting.
#include "runtime/Probe.h"
#include "runtime/elements/THIInsert.h"
#include "runtime/elements/THILength.h"

#include <gtest/gtest.h>

using namespace fli;
using namespace fli::test;

// The length is the byte count of the value's text form. A linked input is read and the arriving
// value ignored, while an unlinked one measures the arriving value. 2102.5 reads as "2102.5", six
// bytes, and an empty cell gives 0.
TEST(THILength, FiresTheByteLengthOfTheTextItReads) {
    struct Case {
        const char* name;
        bool linked;
        TData value;
        int expected;
    };
    const Case cases[] = {
        {"linked Integer as its digits", true, TData::integer(1234567), 7},
        {"sign counts", true, TData::integer(-123), 4},
        {"Cyrillic letters are one byte each", true, TData::string("\xD0\xF3\xE1."), 4},
        {"real in its text form", true, TData::real(2102.5), 6},
        {"empty cell", true, TData(), 0},
        {"unlinked reads the arriving value", false, TData::string("12345"), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveRuntime live;
        THILength length(live.runtime);
        Source cell(live.runtime, c.value);
        if (c.linked) length.dataText.connect(cell, 0);
        Recorder out(live.runtime);
        length.onLength.connect(out, 0);
        // For linked cases the arriving text differs from the cell's, so a read of the wrong value
        // shows in the count.
        TData arriving = c.linked ? TData::string("not this one") : c.value;
        length.onEvent(THILength::doLength, arriving);
        ASSERT_EQ(out.calls.size(), 1u);
        EXPECT_EQ(out.last().type, DataType::Integer);
        EXPECT_EQ(out.last().idata, c.expected);
    }
}

// Insertion goes before the character at the one-based position. A position below 1 means the
// start, and one past the end or beyond appends. An empty text fires nothing. Grouping 1234567
// takes position 2, then 6 in the once-grouped text, giving "1.234.567".
TEST(THIInsert, PutsTheTextAtTheOneBasedPosition) {
    struct Case {
        const char* name;
        TData target;
        TData position;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"before the last six of seven", TData::integer(1234567), TData::integer(2), {"1.234567"}},
        {"before the last three", TData::string("1.234567"), TData::integer(6), {"1.234.567"}},
        {"after the sign", TData::integer(-123), TData::integer(2), {"-.123"}},
        {"position 1 is the start", TData::string("abc"), TData::integer(1), {".abc"}},
        {"position below 1 is the start", TData::string("abc"), TData::integer(-4), {".abc"}},
        {"one past the end appends", TData::string("abc"), TData::integer(4), {"abc."}},
        {"far past the end appends", TData::string("abc"), TData::integer(99), {"abc."}},
        {"empty target fires nothing", TData::string(""), TData::integer(1), {}},
        {"empty cell fires nothing", TData(), TData::integer(1), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveRuntime live;
        THIInsert insert(live.runtime);
        insert.insertText = ".";
        Source target(live.runtime, c.target), position(live.runtime, c.position);
        insert.dataText.connect(target, 0);
        insert.dataPosition.connect(position, 0);
        Recorder out(live.runtime);
        insert.onResult.connect(out, 0);
        TData arriving = TData::integer(3); // not read: both inputs are linked
        insert.onEvent(THIInsert::doInsert, arriving);
        EXPECT_EQ(out.texts(), c.expected);
        // Each insertion that fires gives a String, even when the target was an Integer.
        if (!out.calls.empty()) {
            EXPECT_EQ(out.last().type, DataType::String);
        }
    }
}

// With text and position not set, both come from the arriving chain: "--" at 3 in "abcd" gives
// "ab--cd". Once they are set, they are used and the chain is ignored: "--" at 2 in "xyz" gives
// "x--yz".
TEST(THIInsert, UnlinkedInputsUseTheirSettingsThenTheArrivingValues) {
    LiveRuntime live;
    THIInsert insert(live.runtime);
    insert.insertText = "--";
    Recorder out(live.runtime);
    insert.onResult.connect(out, 0);
    TData both = chain({TData::string("abcd"), TData::integer(3)});
    insert.onEvent(THIInsert::doInsert, both);
    insert.text = "xyz";
    insert.position = 2;
    TData ignored = chain({TData::string("abcd"), TData::integer(3)});
    insert.onEvent(THIInsert::doInsert, ignored);
    EXPECT_EQ(out.texts(), (std::vector<std::string>{"ab--cd", "x--yz"}));
}
