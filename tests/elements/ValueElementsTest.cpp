// The elements that pass, keep and hand out values: data sender, memory, shell opener.
#include "runtime/elements/THIDoData.h"
#include "runtime/elements/THIMemory.h"
#include "runtime/elements/THIWinExec.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

using namespace fli;
using namespace fli::test;

// The four rows trace how the sent value is chosen. With the data input linked, whatever the box
// reads is fired, even when it is empty: row two sends empty and uses neither the arriving 5 nor
// the element's own value. Without a link, the element's own value is sent if it has one (row four
// sends 8), else the arriving value.
TEST(THIDoData, FiresWhatItsDataInputReads) {
    struct Case {
        const char* name;
        bool linked;
        TData answer;
        TData own;
        TData arriving;
        TData expected;
    };
    const Case cases[] = {
        {"sum box value", true, TData::integer(1000), TData(), TData::integer(5),
         TData::integer(1000)},
        {"empty sum box stays empty", true, TData(), TData(), TData::integer(5), TData()},
        {"unlinked without a value of its own sends the arriving value", false, TData(), TData(),
         TData::string("x"), TData::string("x")},
        {"unlinked with a value of its own", false, TData(), TData::integer(8), TData::string("x"),
         TData::integer(8)},
    };
    // Each row builds its own runtime, element and recorder, so a link made for one row cannot
    // carry over to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveRuntime live;
        THIDoData loader(live.runtime);
        loader.value = c.own;
        Source box(live.runtime, c.answer);
        if (c.linked) loader.dataValue.connect(box, 0);
        Recorder out(live.runtime);
        loader.onEventData.connect(out, 0);
        TData arriving = c.arriving;
        sendTo(loader, THIDoData::EventInput::doData, arriving);
        // Each arriving value gives exactly one firing, whichever source the value came from.
        ASSERT_EQ(out.calls.size(), 1u);
        // Type and text are both compared, so the integer 1000 and the string "1000" do not pass
        // for each other.
        EXPECT_EQ(out.last().type, c.expected.type);
        EXPECT_EQ(toText(out.last()), toText(c.expected));
    }
}

// The stored value is readable from the memory's data output, it is already in place when the
// event fires, and what it hands out is a copy of the first item only.
TEST(THIMemory, KeepsACopyOfTheFirstValueThenFires) {
    LiveRuntime live;
    THIMemory memory(live.runtime);
    DataInput value; // as the bonus line builder reads it
    value.connect(memory, THIMemory::DataOutput::value);
    // Before any value has arrived, the output reads null.
    EXPECT_TRUE(value.read().isNull());

    Recorder stored(live.runtime);
    // This check runs inside the firing, so it proves the value is stored before onValue is sent,
    // not after.
    stored.then = [&](int, TData&) { EXPECT_EQ(value.read().sdata, "2.500"); };
    memory.onValue.connect(stored, 0);
    TData arriving = chain({TData::string("2.500"), TData::integer(9)});
    sendTo(memory, THIMemory::EventInput::doValue, arriving);
    ASSERT_EQ(stored.calls.size(), 1u);
    EXPECT_EQ(stored.last().sdata, "2.500");

    TData copy = value.read();
    // The second item of the chain (9) was not kept.
    EXPECT_EQ(copy.next(), nullptr);
    // Changing the copy that was read leaves the stored value as it was.
    copy.sdata = "changed";
    EXPECT_EQ(value.read().sdata, "2.500");
}

TEST(THIWinExec, OpenAsksTheShellWithFileParametersAndShowMode) {
    LiveRuntime live;
    std::vector<std::string> calls;
    // The shell is replaced by a recorder, so nothing is opened; each call is kept as
    // verb|file|params|mode.
    live.runtime.setShellOpen(
        [&](const Cp1251Text& verb, const Cp1251Text& file, const Cp1251Text& params, int mode) {
            calls.push_back(verb.bytes() + "|" + file.bytes() + "|" + params.bytes() + "|" +
                            std::to_string(mode));
        });
    THIWinExec opener(live.runtime);
    TData click;
    sendTo(opener, THIWinExec::EventInput::doOpen, click); // no file name: nothing is asked
    // Set through the property alone: params stay empty and the show mode is 1, as the first
    // expected entry shows.
    opener.fileName = "http://example.org/";
    sendTo(opener, THIWinExec::EventInput::doOpen, click);
    Source file(live.runtime, TData::string("readme.txt")),
        params(live.runtime, TData::string("-v"));
    // Linked data inputs win over the property: the third open asks for readme.txt, not the
    // address set before.
    opener.dataFileName.connect(file, 0);
    opener.dataParams.connect(params, 0);
    opener.showMode = 3;
    sendTo(opener, THIWinExec::EventInput::doOpen, click);
    // Two calls in all: the open without a file name asked nothing.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"open|http://example.org/||1", "open|readme.txt|-v|3"}));
}
