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
    for (int input : {THIHub::doEvent1, THIHub::doEvent4}) {
        TData arriving = chain({TData::string("a"), TData::string("b")});
        hub.onEvent(input, arriving);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"first:a", "third:a,b", "first:a", "third:a,b"}));
    TData ignored = TData::integer(1);
    hub.onEvent(4, ignored); // not one of its four inputs
    EXPECT_EQ(log.size(), 4u);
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
                hub.onEvent(THIHub::doEvent1, again);
            }
        };
        hub.onEvents[k].connect(targets[k], 0);
    }
    TData arriving = TData::string("outer");
    hub.onEvent(THIHub::doEvent1, arriving);
    EXPECT_EQ(log, (std::vector<std::string>{"outer1", "inner1", "inner2", "inner3", "outer2",
                                             "outer3"}));
}
