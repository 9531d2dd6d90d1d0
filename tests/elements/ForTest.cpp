/*
 * Checks THIFor, which on doStart fires onStep with each position from start, moving by step while
 * the position is within end, then fires onStop once. Whether end itself is a step depends on
 * includeEnd. When dataEnd is linked, the end is read from it once per start, and the arriving
 * value is ignored. The position output follows the running step. doStop sent during a step ends
 * the run after that step, and a run also ends when the runtime's dispatch goes inert mid-loop.
 */
#include "runtime/elements/THIFor.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

#include <climits>

using namespace fli;
using namespace fli::test;

namespace {

struct LoopCase {
    const char* name;
    int start, end, step;
    bool includeEnd;
    std::vector<int> expected;
};

// Collects the integer position from each recorded onStep call, in order.
std::vector<int> positions(const Recorder& r) {
    std::vector<int> out;
    for (const auto& c : r.calls)
        out.push_back(c.data.idata);
    return out;
}

} // namespace

TEST(THIFor, RunsFromStartWhilePositionIsWithinTheEnd) {
    // A step of 0, or an end already passed, runs no step at all. Ends at INT_MAX or INT_MIN stop
    // exactly there instead of wrapping around to the other end of the range.
    const LoopCase cases[] = {
        {"month loop of a 12-month term", 1, 12, 1, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"term 1", 1, 1, 1, true, {1}},
        {"term 0 runs nothing", 1, 0, 1, true, {}},
        {"negative term runs nothing", 1, -5, 1, true, {}},
        {"end excluded", 0, 3, 1, false, {0, 1, 2}},
        {"step 2 stops before passing the end", 1, 6, 2, true, {1, 3, 5}},
        {"negative step counts down", 3, 1, -1, true, {3, 2, 1}},
        {"step 0 runs nothing instead of forever", 1, 5, 0, true, {}},
        {"end at the top of the 32-bit range does not wrap",
         INT_MAX - 1,
         INT_MAX,
         1,
         true,
         {INT_MAX - 1, INT_MAX}},
        {"end at the bottom counting down does not wrap",
         INT_MIN + 1,
         INT_MIN,
         -1,
         true,
         {INT_MIN + 1, INT_MIN}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveRuntime live;
        THIFor loop(live.runtime);
        loop.start = c.start;
        loop.end = c.end;
        loop.step = c.step;
        loop.includeEnd = c.includeEnd;
        Recorder steps(live.runtime), stop(live.runtime);
        loop.onStep.connect(steps, 0);
        loop.onStop.connect(stop, 0);
        TData arriving;
        sendTo(loop, THIFor::EventInput::doStart, arriving);
        EXPECT_EQ(positions(steps), c.expected);
        // onStop fires once per start, even when no step ran.
        EXPECT_EQ(stop.calls.size(), 1u);
    }
}

// Every case runs from 1 with an end setting of 4, but the linked term box supplies the end. A
// Break answer from the source leaves the setting of 4 in place, so the run still makes four
// steps.
TEST(THIFor, ReadsTheEndFromItsSourceAndIgnoresTheArrivingValue) {
    struct Case {
        const char* name;
        TData termBox;
        int expectedSteps;
    };
    const Case cases[] = {
        {"term box Integer", TData::integer(3), 3},
        {"empty term box counts as 0", TData(), 0},
        {"text reads its leading digits", TData::string("2 months"), 2},
        {"a source answering Break leaves the end setting", TData::breakValue(), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveRuntime live;
        THIFor loop(live.runtime);
        loop.start = 1;
        loop.end = 4;
        loop.includeEnd = true;
        Source termBox(live.runtime, c.termBox);
        // Linked to the source's output 7, so that lastOutput can confirm which output the loop
        // read.
        loop.dataEnd.connect(termBox, 7);
        Recorder steps(live.runtime);
        loop.onStep.connect(steps, 0);
        // The chain 99, 100 would change the end or the start if the arriving value were used; the
        // expected steps show it is not.
        TData arriving = chain({TData::integer(99), TData::integer(100)});
        sendTo(loop, THIFor::EventInput::doStart, arriving);
        ASSERT_EQ(int(steps.calls.size()), c.expectedSteps);
        if (c.expectedSteps > 0) {
            EXPECT_EQ(steps.calls.front().data.idata, 1);
        }
        // The end is read once per start, not once per step.
        EXPECT_EQ(termBox.reads, 1);
        EXPECT_EQ(termBox.lastOutput, 7);
    }
}

TEST(THIFor, PositionOutputFollowsTheRunningStep) {
    LiveRuntime live;
    THIFor loop(live.runtime);
    loop.start = 1;
    loop.end = 3;
    loop.includeEnd = true;
    // Reads the position from inside each step, as another element would, rather than taking it
    // from the fired value.
    DataInput position; // as the row builder reads it
    position.connect(loop, THIFor::DataOutput::position);
    Recorder steps(live.runtime);
    std::vector<int> seen;
    steps.then = [&](int, TData&) { seen.push_back(position.read().idata); };
    loop.onStep.connect(steps, 0);
    TData none;
    sendTo(loop, THIFor::EventInput::doStart, none);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(THIFor, StopEndsTheLoopAfterTheCurrentStepAndTheNextStartRunsInFull) {
    LiveRuntime live;
    THIFor loop(live.runtime);
    loop.start = 1;
    loop.end = 10;
    loop.includeEnd = true;
    Recorder steps(live.runtime), stop(live.runtime);
    bool stopAtThree = true;
    // Stops from within the step that carries position 3, so the loop ends right after that step.
    steps.then = [&](int, TData& d) {
        if (stopAtThree && d.idata == 3) {
            TData none;
            sendTo(loop, THIFor::EventInput::doStop, none);
        }
    };
    loop.onStep.connect(steps, 0);
    loop.onStop.connect(stop, 0);
    TData none;
    sendTo(loop, THIFor::EventInput::doStart, none);
    EXPECT_EQ(positions(steps), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(stop.calls.size(), 1u);

    sendTo(loop, THIFor::EventInput::doStop, none); // outside a run: forgotten at the next start
    stopAtThree = false;
    steps.calls.clear();
    sendTo(loop, THIFor::EventInput::doStart, none);
    // The full ten steps run, so the earlier stop has no effect on this start.
    EXPECT_EQ(steps.calls.size(), 10u);
}

// The inert dispatch is switched on during step 2. The run ends there, after two steps, and the
// position output still holds 2.
TEST(THIFor, EndsWhenTheDispatchGoesInertDuringARun) {
    LiveRuntime live;
    THIFor loop(live.runtime);
    loop.start = 1;
    loop.end = INT_MAX; // would keep the program busy for a long time
    loop.includeEnd = true;
    Recorder steps(live.runtime);
    steps.then = [&](int, TData& d) {
        if (d.idata == 2) live.runtime.setDispatchLive(false); // the main window closes
    };
    loop.onStep.connect(steps, 0);
    TData none;
    sendTo(loop, THIFor::EventInput::doStart, none);
    EXPECT_EQ(steps.calls.size(), 2u);
    TData pos;
    readFrom(loop, THIFor::DataOutput::position, pos);
    EXPECT_EQ(pos.idata, 2);
}
