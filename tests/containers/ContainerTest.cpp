// The container model: events and data reads across the boundary both ways, nesting,
// the refused self-destruction, start-up of windows built before and after the program
// runs, and the order in which instances and their elements are destroyed.
#include "ProbeScheme.h"

#include "runtime/Runtime.h"
#include "support/Doubles.h"
#include "support/MessageBoxCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fli::test {
namespace {

using Chain = std::vector<THIEditMultiEx*>;

const char* const kRefusal = "String-Debug: Self destruction is not allowed !!!";

class Containers : public ::testing::Test {
protected:
    Containers() {
        rt.setDispatchLive(true);
        captureMessageBoxes(rt, boxes);
    }

    // A container of the owner scheme, mode 0, holding one ProbeScheme.
    std::unique_ptr<THIMultiElementEx> makeContainer(ProbeConfig config, std::size_t outputs = 1,
                                                     std::size_t points = 1) {
        auto c = std::make_unique<THIMultiElementEx>(rt, &parent);
        c->creationMode = 0;
        c->setWorkInputCount(std::size_t(config.relays) + 1);
        c->setEventOutputCount(outputs);
        c->setDataPointCount(points);
        if (outputs > 0) c->eventOutput(0).connect(sink, 0);
        config.log = &log;
        c->setCreationCallback(ProbeScheme::callback(config));
        return c;
    }

    Runtime rt;
    Log log;
    std::vector<CapturedBox> boxes;
    // What each box said, "caption: text".
    std::vector<std::string> said() const {
        std::vector<std::string> out;
        for (const CapturedBox& b : boxes)
            out.push_back(b.caption + ": " + b.text);
        return out;
    }
    LoggedRoot parent{rt, nullptr, ""};
    Relay sink{rt};
};

TEST_F(Containers, BuildsOneInstanceInItsParentWhenTheCallbackIsSet) {
    auto c = makeContainer({});
    ASSERT_NE(c->currentInstance(), nullptr);
    EXPECT_EQ(c->instances(), Chain{c->currentInstance()});
    auto& s = currentScheme<ProbeScheme>(*c);
    EXPECT_EQ(s.parent, &parent);
    EXPECT_EQ(&s.boundaryElement(), c->currentInstance());
    EXPECT_EQ(s.visualRoot(), &s.root());
    // The sub-scheme base wired its boundary to both.
    EXPECT_EQ(s.boundary().schemeObject(), &s);
    EXPECT_EQ(s.boundary().container(), c.get());
    EXPECT_TRUE(sink.received.empty()) << "building fires nothing";
}

TEST_F(Containers, EventCrossesInAndOutOnTheCallersStack) {
    auto c = makeContainer({.relays = 2}, 2);
    Relay second(rt);
    c->eventOutput(1).connect(second, 0);
    auto& s = currentScheme<ProbeScheme>(*c);
    Chain seenOnTheWayOut;
    second.action = [&](TData&) { seenOnTheWayOut = c->activeChain(); };

    TData v = TData::integer(42);
    c->onEvent(1, v);

    // Work input 1 reached inner relay 1 only, which left through boundary output 1.
    ASSERT_EQ(s.relays[1]->received.size(), 1u);
    EXPECT_TRUE(s.relays[0]->received.empty());
    ASSERT_EQ(second.received.size(), 1u);
    EXPECT_EQ(second.received[0].idata, 42);
    EXPECT_TRUE(sink.received.empty());
    EXPECT_EQ(seenOnTheWayOut, Chain{&s.boundary()});
    EXPECT_TRUE(c->activeChain().empty());
    // The inner relay got control back and carried on to the tail.
    EXPECT_EQ(s.tail->received.size(), 1u);
}

TEST_F(Containers, UnlinkedOrMissingPointsDropTheEventAndTheSubSchemeCarriesOn) {
    auto c = makeContainer({.relays = 2}, 1); // boundary output 1 has no event output
    c->eventOutput(0).disconnect();
    auto& s = currentScheme<ProbeScheme>(*c);

    TData v = TData::integer(1);
    c->onEvent(0, v); // linked to nothing outside
    TData w = TData::integer(2);
    c->onEvent(1, w); // beyond the event outputs
    for (int input : {-1, 3, 1000}) {
        SCOPED_TRACE(input);
        TData x = TData::integer(input);
        // Beyond the work inputs: a wiring mistake, said at once.
        EXPECT_THROW(c->onEvent(input, x), std::out_of_range);
    }

    EXPECT_EQ(s.tail->received.size(), 2u);
    EXPECT_EQ(s.relays[0]->received.size() + s.relays[1]->received.size(), 2u);
    EXPECT_TRUE(s.reader->value.linked());
    EXPECT_TRUE(c->activeChain().empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Containers, DataReadCrossesOutwardAndBreakLetsTheReaderFallBack) {
    struct Row {
        const char* name;
        bool linked;     // data point 0 linked to the source
        TData answer;    // what the source answers
        int readPoint;   // the boundary data index the reader asks
        TData setting;   // the reader's own setting
        TData expected;  // what leaves the sub-scheme
        bool crossesOut; // the source was asked, with the boundary on the chain
    };
    const Row rows[] = {
        {"linked point answers", true, TData::integer(7), 0, TData::string("own"),
         TData::integer(7), true},
        {"source answering Break falls back to the setting", true, TData::breakValue(), 0,
         TData::string("own"), TData::string("own"), true},
        {"unlinked point falls back to the setting",
         false,
         {},
         0,
         TData::string("own"),
         TData::string("own"),
         false},
        {"unlinked point without a setting takes the event's value",
         false,
         {},
         0,
         {},
         TData::string("event"),
         false},
        {"the first point past the last answers Break",
         true,
         TData::integer(7),
         1,
         {},
         TData::string("event"),
         false},
        {"point beyond the data points answers Break",
         true,
         TData::integer(7),
         5,
         {},
         TData::string("event"),
         false},
        {"negative point answers Break",
         true,
         TData::integer(7),
         -1,
         {},
         TData::string("event"),
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sink.received.clear();
        auto c =
            makeContainer({.relays = 0, .readPoint = row.readPoint, .readerSetting = row.setting});
        Source source(rt);
        Chain seen;
        source.answer = [&](TData& out) {
            seen = c->activeChain();
            out = row.answer;
        };
        if (row.linked) c->dataPoint(0).connect(source, 0);

        TData event = TData::string("event");
        c->onEvent(0, event); // work link 0 leads to the reader

        ASSERT_EQ(sink.received.size(), 1u);
        EXPECT_EQ(sink.received[0].type, row.expected.type);
        EXPECT_EQ(sink.received[0].idata, row.expected.idata);
        EXPECT_EQ(sink.received[0].sdata, row.expected.sdata);
        EXPECT_EQ(source.reads > 0, row.crossesOut);
        if (row.crossesOut) {
            EXPECT_EQ(seen, Chain{c->currentInstance()});
        }
        EXPECT_TRUE(c->activeChain().empty());
    }
}

TEST_F(Containers, DeletingAnInstanceThatAnEventPassesOutThroughIsRefused) {
    auto c = makeContainer({});
    THIEditMultiEx* instance = c->currentInstance();
    std::vector<bool> refusedResults;
    sink.action = [&](TData&) { refusedResults.push_back(c->deleteInstance(instance)); };
    Source source(rt);
    source.answer = [&](TData& out) {
        refusedResults.push_back(c->deleteInstance(instance));
        out = TData::integer(1);
    };
    c->dataPoint(0).connect(source, 0);

    TData v = TData::integer(5);
    c->onEvent(0, v); // out through boundary output 0
    TData r;
    c->onEvent(1, r); // the reader asks boundary data 0, then leaves through output 0

    EXPECT_EQ(refusedResults, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(said(), (std::vector<std::string>(3, kRefusal)));
    EXPECT_EQ(c->currentInstance(), instance);
    EXPECT_EQ(c->instances(), Chain{instance});
    EXPECT_TRUE(log.empty()) << "nothing of the instance was freed";

    // Once nothing passes through it, the same call goes ahead.
    sink.action = nullptr;
    EXPECT_TRUE(c->deleteInstance(instance));
    EXPECT_EQ(c->currentInstance(), nullptr);
    EXPECT_TRUE(c->instances().empty());
    EXPECT_FALSE(log.empty());
    // With no instance held, a work input is served by a temporary one.
    TData after = TData::integer(6);
    c->onEvent(0, after);
    EXPECT_EQ(sink.received.size(), 3u);
    EXPECT_TRUE(c->instances().empty());
    EXPECT_EQ(boxes.size(), 3u);
}

TEST_F(Containers, DeletingSomethingThatIsNotAnInstanceIsRefusedQuietly) {
    auto c = makeContainer({});
    auto other = makeContainer({.id = "B"});
    EXPECT_FALSE(c->deleteInstance(other->currentInstance()));
    EXPECT_FALSE(c->deleteInstance(nullptr));
    EXPECT_EQ(c->instances().size(), 1u);
    EXPECT_EQ(other->instances().size(), 1u);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Containers, NestedContainersTrackEachCrossingOnTheirOwnChain) {
    THIMultiElementEx outer(rt, &parent);
    outer.setWorkInputCount(1);
    outer.setEventOutputCount(1);
    outer.setDataPointCount(1);
    outer.eventOutput(0).connect(sink, 0);
    Source source(rt, TData::integer(99));
    outer.dataPoint(0).connect(source, 0);
    outer.setCreationCallback(NestingScheme::callback(&log, {.log = &log, .id = "B"}));

    auto& a = currentScheme<NestingScheme>(outer);
    THIMultiElementEx& inner = *a.inner;
    auto& b = currentScheme<ProbeScheme>(inner);
    EXPECT_EQ(b.parent, &a.root());

    Chain outerSeen, innerSeen;
    std::vector<bool> deletions;
    auto look = [&] {
        outerSeen = outer.activeChain();
        innerSeen = inner.activeChain();
        deletions.push_back(outer.deleteInstance(&a.boundary()));
        deletions.push_back(inner.deleteInstance(&b.boundary()));
    };
    sink.action = [&](TData&) { look(); };

    // In through two boundaries, out through two.
    TData v = TData::integer(3);
    outer.onEvent(0, v);
    ASSERT_EQ(sink.received.size(), 1u);
    EXPECT_EQ(sink.received[0].idata, 3);
    EXPECT_EQ(outerSeen, Chain{&a.boundary()});
    EXPECT_EQ(innerSeen, Chain{&b.boundary()});

    // B's reader (its work link 1; a fresh event) asks its boundary data 0, which
    // reads A's boundary data 0, which reads the outer data point: both on their chains.
    sink.action = nullptr;
    source.answer = [&](TData& out) {
        look();
        out = source.value;
    };
    b.boundary().workLink(1).fire(TData::string("unused"));
    ASSERT_EQ(sink.received.size(), 2u);
    EXPECT_EQ(sink.received[1].idata, 99);
    EXPECT_EQ(outerSeen, Chain{&a.boundary()});
    EXPECT_EQ(innerSeen, Chain{&b.boundary()});

    EXPECT_EQ(deletions, (std::vector<bool>(4, false)));
    EXPECT_EQ(said(), (std::vector<std::string>(4, kRefusal)));
    EXPECT_TRUE(outer.activeChain().empty());
    EXPECT_TRUE(inner.activeChain().empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(Containers, DestroyingAContainerFreesItsInstancesLastFirstEachInReverseCreationOrder) {
    {
        auto c = makeContainer({.id = "A"});
        c->setCreationCallback(ProbeScheme::callback({.log = &log, .id = "B"}));
        ASSERT_EQ(c->instances().size(), 2u);
        EXPECT_EQ(c->currentInstance(), c->instances()[1]);
    }
    const Log expected = {"B.tail", "B.reader", "B.relay0", "B.boundary", "B.root",
                          "A.tail", "A.reader", "A.relay0", "A.boundary", "A.root"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Containers, DestroyingANestingSchemeFreesTheNestedInstanceWithIt) {
    {
        THIMultiElementEx outer(rt, &parent);
        outer.setCreationCallback(NestingScheme::callback(&log, {.log = &log, .id = "B"}));
    }
    const Log expected = {"A.after",    "B.tail", "B.reader",   "B.relay0",
                          "B.boundary", "B.root", "A.boundary", "A.root"};
    EXPECT_EQ(log, expected);
}

TEST_F(Containers, AContainerDestroyedWhileAnEventPassesOutCutsTheRunningInstanceLoose) {
    auto c = makeContainer({});
    THIEditMultiEx* running = c->currentInstance();
    auto& s = currentScheme<ProbeScheme>(*c);
    sink.action = [&](TData&) { c.reset(); };

    TData v = TData::integer(8);
    s.boundary().workLink(0).fire(v);

    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(said(), std::vector<std::string>{kRefusal});
    // It survived its container, finished its chain and now leads nowhere.
    EXPECT_EQ(s.tail->received.size(), 1u);
    EXPECT_EQ(running->container(), nullptr);
    TData again = TData::integer(9);
    s.boundary().workLink(0).fire(again);
    EXPECT_EQ(sink.received.size(), 1u);
    TData read;
    running->readData(0, read);
    EXPECT_TRUE(read.isBreak());
    delete running->schemeObject();
}

struct StartupRow {
    const char* name;
    bool programRunning; // the main window's run step has already happened
};

class ContainerStartup : public Containers, public ::testing::WithParamInterface<StartupRow> {};

TEST_P(ContainerStartup, AWindowBuiltBeforeTheRunWaitsAndOneBuiltLaterStartsAtOnce) {
    const bool running = GetParam().programRunning;
    rt.addStartupHandler([this] { log.push_back("main.startup"); });
    if (running) rt.runStartupHandlers();
    log.clear();

    auto c = makeContainer({.window = true});
    EXPECT_FALSE(currentScheme<ProbeScheme>(*c).startupCompleteWhileBuilt)
        << "the flag is clear while the instance is built";

    if (running) {
        EXPECT_EQ(log, Log{"A.startup"});
        EXPECT_TRUE(rt.startupComplete());
        EXPECT_EQ(rt.pendingStartupHandlers(), 0u);
    } else {
        EXPECT_TRUE(log.empty());
        EXPECT_FALSE(rt.startupComplete());
        EXPECT_EQ(rt.pendingStartupHandlers(), 2u);
        rt.runStartupHandlers(); // the main window's run step
        EXPECT_EQ(log, (Log{"main.startup", "A.startup"}));
    }
}

INSTANTIATE_TEST_SUITE_P(, ContainerStartup,
                         ::testing::Values(StartupRow{"BeforeTheRun", false},
                                           StartupRow{"WhileRunning", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Containers, WithoutAHeldInstanceEachEventGetsATemporaryOne) {
    THIMultiElementEx c(rt, &parent);
    c.creationMode = 1;
    c.setWorkInputCount(2);
    c.setEventOutputCount(1);
    c.eventOutput(0).connect(sink, 0);
    int built = 0;
    c.setCreationCallback([&](THIMultiElementEx& self, Element* p) {
        ++built;
        return ProbeScheme::callback({.log = &log, .id = "T"})(self, p);
    });
    EXPECT_EQ(built, 0);

    TData v = TData::integer(4);
    c.onEvent(0, v);

    EXPECT_EQ(built, 1);
    ASSERT_EQ(sink.received.size(), 1u);
    EXPECT_EQ(sink.received[0].idata, 4);
    EXPECT_TRUE(c.instances().empty());
    EXPECT_EQ(c.currentInstance(), nullptr);
    EXPECT_EQ(log.back(), "T.root") << "the temporary instance is gone again";
}

// A scheme written without SubScheme, whose boundary does not lead back to it or to
// its container.
class Miswired : public TClassMultiBase {
public:
    explicit Miswired(THIEditMultiEx& edge) : edge_(edge) {}
    Element* visualRoot() const override { return nullptr; }
    THIEditMultiEx& boundaryElement() const override { return edge_; }

private:
    THIEditMultiEx& edge_;
};

TEST_F(Containers, ASchemeWithoutABoundaryThatLeadsBackToItIsAWiringMistake) {
    THIMultiElementEx c(rt, &parent);
    THIMultiElementEx other(rt, &parent);
    rt.runStartupHandlers(); // running: the flag must come back after the failure
    THIEditMultiEx orphan(rt);
    THIEditMultiEx elsewhere(rt); // leads back to its scheme, but to another container
    elsewhere.setContainer(&other);
    for (THIEditMultiEx* edge : {&orphan, &elsewhere}) {
        EXPECT_THROW(c.setCreationCallback([&](THIMultiElementEx&, Element*) {
            auto scheme = std::make_unique<Miswired>(*edge);
            if (edge == &elsewhere) edge->setSchemeObject(scheme.get());
            return scheme;
        }),
                     std::logic_error);
        EXPECT_TRUE(c.instances().empty());
        EXPECT_TRUE(rt.startupComplete());
    }

    // A callback that builds nothing leaves the container empty.
    c.setCreationCallback([](THIMultiElementEx&, Element*) { return nullptr; });
    EXPECT_EQ(c.currentInstance(), nullptr);
    EXPECT_TRUE(c.instances().empty());
}

} // namespace
} // namespace fli::test
