#include "runtime/elements/THIHub.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

using namespace fli;
using namespace fli::test;

TEST(THIHub, AnyInputFiresEveryOutputFirstToLastEachWithItsOwnCopy) {
    LiveRuntime live;
    THIHub hub(live.runtime, 4, 3);
    std::vector<std::string> log;
    Recorder first(live.runtime), third(live.runtime);
    // The first target consumes its value: the later ones must still get all of it.
    first.then = [&](int, TData& d) {
        log.push_back("first:" + toText(d.takeFirst()));
        d.sdata = "spoilt";
    };
    third.then = [&](int, TData& d) {
        log.push_back("third:" + toText(d) + "," + toText(*d.next()));
    };
    hub.onEvents[0].connect(first, 0);
    hub.onEvents[2].connect(third, 0); // output 2 stays unlinked
    for (THIHub::EventInput input : {THIHub::EventInput::doEvent1, THIHub::EventInput::doEvent4}) {
        TData arriving = chain({TData::string("a"), TData::string("b")});
        sendTo(hub, input, arriving);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"first:a", "third:a,b", "first:a", "third:a,b"}));
}

// A hub is made with its counts: a link to a point beyond them is a wiring mistake and
// fails as the scheme is built, not later by a silence.
TEST(THIHub, ALinkBeyondItsCountsThrows) {
    LiveRuntime live;
    THIHub hub(live.runtime, 2, 3);
    Recorder target(live.runtime);
    EventOutput toHub;
    toHub.connect(hub, THIHub::EventInput::doEvent2); // the last input it has
    EXPECT_THROW(toHub.connect(hub, THIHub::EventInput::doEvent3), std::out_of_range);
    hub.onEvents[2].connect(target, 0); // the last output it has
    EXPECT_THROW(hub.onEvents[3], std::out_of_range);
    TData arriving = TData::integer(1);
    EXPECT_THROW(hub.onEvent(2, arriving), std::out_of_range);
    EXPECT_TRUE(toHub.linked()); // the failed link left the first one as it was
    toHub.fire(TData::integer(7));
    ASSERT_EQ(target.calls.size(), 1u);
    EXPECT_EQ(target.calls[0].input, 0);
}

TEST(THIHub, ReentrantPassRunsAllOutputsThenTheOuterPassContinues) {
    LiveRuntime live;
    THIHub hub(live.runtime, 1, 3);
    std::vector<std::string> log;
    Recorder targets[3] = {Recorder(live.runtime), Recorder(live.runtime), Recorder(live.runtime)};
    for (int k = 0; k < 3; ++k) {
        targets[k].then = [&, k](int, TData& d) {
            log.push_back(toText(d) + std::to_string(k + 1));
            // The first output's chain fires the same hub once more.
            if (k == 0 && d.sdata == "outer") {
                TData again = TData::string("inner");
                sendTo(hub, THIHub::EventInput::doEvent1, again);
            }
        };
        hub.onEvents[k].connect(targets[k], 0);
    }
    TData arriving = TData::string("outer");
    sendTo(hub, THIHub::EventInput::doEvent1, arriving);
    EXPECT_EQ(log, (std::vector<std::string>{"outer1", "inner1", "inner2", "inner3", "outer2",
                                             "outer3"}));
}
