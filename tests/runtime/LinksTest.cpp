/*
 * Checks how elements are linked. An EventOutput delivers a fired value to the input it is
 * connected to. A DataInput read falls back from its linked source through the element's setting
 * to the event's pending values. The Runtime's dispatchLive switch stops both while it is off.
 * Recorder logs each event it gets, Source answers reads with a set value and counts them, and
 * LiveRuntime starts with dispatch on.
 */
#include "support/Doubles.h"

#include <gtest/gtest.h>

using namespace fli;
using namespace fli::test;

// Firing before connect and after disconnect must reach nothing, so exactly one call, on input 3,
// is recorded.
TEST(EventLink, CallsTheLinkedInputWithTheValue) {
    LiveRuntime live;
    Recorder target(live.runtime);
    EventOutput out;
    out.fire(TData::integer(1)); // unlinked: nothing, and no crash
    out.connect(target, 3);
    out.fire(TData::string("x"));
    out.disconnect();
    out.fire(TData::integer(2));
    ASSERT_EQ(target.calls.size(), 1u);
    EXPECT_EQ(target.calls[0].input, 3);
    EXPECT_EQ(target.calls[0].data.sdata, "x");
}

namespace {

enum class Link { None, ToSource, ToElementWithoutThatOutput };

struct ReadCase {
    const char* name;
    Link link;
    TData answer;  // what the linked source answers
    TData setting; // the element's own setting
    TData pending; // the values that came with the event
    TData expected;
    // Texts of the pending chain after the read, which show whether a value was taken from it.
    std::vector<std::string> pendingLeft;
};

std::vector<std::string> textsOf(const TData& d) {
    std::vector<std::string> out;
    // A lone Null counts as an empty chain, so a fully consumed pending gives no texts rather than
    // one empty text.
    if (d.isNull() && !d.next()) return out;
    for (const TData& v : members(d))
        out.push_back(toText(v));
    return out;
}

} // namespace

TEST(DataLink, ReadFallsBackFromSourceToSettingToPendingToNull) {
    const TData ab = chain({TData::string("a"), TData::string("b")});
    const ReadCase cases[] = {
        {"linked source wins over setting and pending",
         Link::ToSource,
         TData::integer(5),
         TData::integer(9),
         ab,
         TData::integer(5),
         {"a", "b"}},
        {"an empty answer is an answer, not a fallback",
         Link::ToSource,
         TData(),
         TData::integer(9),
         ab,
         TData(),
         {"a", "b"}},
        {"Break falls back to the setting",
         Link::ToSource,
         TData::breakValue(),
         TData::integer(9),
         ab,
         TData::integer(9),
         {"a", "b"}},
        {"Break without setting takes the first pending value",
         Link::ToSource,
         TData::breakValue(),
         TData(),
         ab,
         TData::string("a"),
         {"b"}},
        {"a source without that output answers Break",
         Link::ToElementWithoutThatOutput,
         TData(),
         TData::integer(9),
         ab,
         TData::integer(9),
         {"a", "b"}},
        {"unlinked uses the setting, only its first value",
         Link::None,
         TData(),
         chain({TData::integer(9), TData::integer(8)}),
         ab,
         TData::integer(9),
         {"a", "b"}},
        {"unlinked without setting consumes the first pending value",
         Link::None,
         TData(),
         TData(),
         ab,
         TData::string("a"),
         {"b"}},
        {"nothing at all gives Null", Link::None, TData(), TData(), TData(), TData(), {}},
    };
    // Each case gets its own runtime, source and input, so no state carries from one case to the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveRuntime live;
        Source source(live.runtime, c.answer);
        // Names an output that its reads leave to the base element.
        struct WithoutThatOutput : Element {
            // The class does not override readData, so a read through this output gets the base
            // element's answer, which the cases expect to be Break.
            enum class DataOutput { kUnanswered };
            using Element::Element;
        } plain(live.runtime);
        DataInput in;
        if (c.link == Link::ToSource) in.connect(source, 2);
        if (c.link == Link::ToElementWithoutThatOutput)
            in.connect(plain, WithoutThatOutput::DataOutput::kUnanswered);
        // A copy, because read takes pending by reference and removes the value it uses.
        TData pending = c.pending;
        const TData got = in.read(c.setting, pending);
        EXPECT_EQ(got.type, c.expected.type);
        EXPECT_EQ(toText(got), toText(c.expected));
        // Whatever is read, a single value comes back, even when the setting is a chain of two.
        EXPECT_EQ(got.next(), nullptr);
        EXPECT_EQ(textsOf(pending), c.pendingLeft);
        if (c.link == Link::ToSource) {
            EXPECT_EQ(source.lastOutput, 2);
        }
    }
}

TEST(DataLink, PlainReadOfAnUnlinkedInputIsBreak) {
    LiveRuntime live;
    DataInput in;
    EXPECT_TRUE(in.read().isBreak());
    TData pending = TData::integer(4);
    EXPECT_EQ(in.read(pending).idata, 4); // the read without a setting of its own
    // Taking the only pending value leaves Null behind.
    EXPECT_TRUE(pending.isNull());
}

TEST(Dispatch, NothingFiresAndNoSourceIsAskedWhileInert) {
    Runtime runtime; // a fresh runtime starts inert, as during construction
    ASSERT_FALSE(runtime.dispatchLive());
    Recorder target(runtime);
    Source source(runtime, TData::integer(5));
    EventOutput out;
    out.connect(target, 0);
    DataInput in;
    in.connect(source, 0);

    out.fire(TData::integer(1));
    TData pending = TData::integer(7);
    const TData read = in.read(TData::integer(9), pending);
    EXPECT_TRUE(target.calls.empty());
    EXPECT_EQ(source.reads, 0);
    // An inert read is empty: neither the setting nor the event's values stand in for it.
    EXPECT_TRUE(read.isNull());
    // The pending value is left untouched while inert.
    EXPECT_EQ(pending.idata, 7);
    EXPECT_TRUE(in.read().isNull());

    runtime.setDispatchLive(true);
    out.fire(TData::integer(1));
    EXPECT_EQ(in.read().idata, 5);
    runtime.setDispatchLive(false); // the close: inert again
    out.fire(TData::integer(2));
    // Only the fire and the read made while dispatch was live got through: one call and one read.
    EXPECT_EQ(target.calls.size(), 1u);
    EXPECT_EQ(source.reads, 1);
}
