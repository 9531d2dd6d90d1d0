// The typed container: linked only by its sub-scheme's own points (checked by the
// compiler, below), sized from them, built by the one factory, and handing out the scheme
// it built as itself.
#include "Probes.h"

#include "runtime/Runtime.h"
#include "runtime/containers/Container.h"
#include "runtime/containers/SubScheme.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace fli::test {
namespace {

// Work input kSecond goes through a relay and out through kOut; kFirst leads nowhere.
// Its inner data kValue is what its source answers.
class Echo : public SubScheme<Echo> {
public:
    enum class WorkInput { kFirst, kSecond, kCount };
    enum class Output { kOut, kCount };
    enum class DataPoint { kAsk, kLabel, kCount };
    enum class InnerData { kValue, kUnlinked, kCount };

    Echo(THIMultiElementEx& container, Element* parentControl)
        : SubScheme(container, nullptr), parent(parentControl) {
        relay = std::make_unique<Relay>(runtime());
        source = std::make_unique<Source>(runtime());
        source->value = TData::integer(77);
        boundary().workLink(WorkInput::kSecond).connect(*relay, 0);
        relay->onFirst.connect(boundary(), Output::kOut);
        boundary().innerData(InnerData::kValue).connect(*source, 0);
    }

    Element* parent;
    std::unique_ptr<Relay> relay;
    std::unique_ptr<Source> source;
};

// Another scheme, whose points must not fit Echo's container or boundary.
class Other : public SubScheme<Other> {
public:
    enum class WorkInput { kGo, kCount };
    enum class Output { kDone, kCount };
    enum class DataPoint { kValue, kCount };
    Other(THIMultiElementEx& container, Element*) : SubScheme(container, nullptr) {}
};

// A container takes its own scheme's work inputs, and nothing else: not another scheme's,
// not its own outputs, not a bare number.
static_assert(eventLinkable<Container<Echo>, Echo::WorkInput>);
static_assert(!eventLinkable<Container<Echo>, Other::WorkInput>);
static_assert(!eventLinkable<Container<Echo>, Echo::Output>);
static_assert(!eventLinkable<Container<Echo>, int>);
// Inside, the boundary takes the scheme's own outputs and data points.
static_assert(eventLinkable<Boundary<Echo>, Echo::Output>);
static_assert(!eventLinkable<Boundary<Echo>, Other::Output>);
static_assert(!eventLinkable<Boundary<Echo>, int>);
static_assert(dataLinkable<Boundary<Echo>, Echo::DataPoint>);
static_assert(!dataLinkable<Boundary<Echo>, Other::DataPoint>);
static_assert(!dataLinkable<Boundary<Echo>, int>);
// Read from outside, a container offers its scheme's inner data only.
static_assert(dataLinkable<Container<Echo>, Echo::InnerData>);
static_assert(!dataLinkable<Container<Echo>, Echo::DataPoint>);
static_assert(!dataLinkable<Container<Echo>, int>);
static_assert(!dataLinkable<Container<Other>, Echo::InnerData>);
// Plain elements keep their numbered points.
static_assert(eventLinkable<Relay, int>);
static_assert(dataLinkable<Source, int>);

class TypedContainers : public ::testing::Test {
protected:
    TypedContainers() { rt.setDispatchLive(true); }
    Runtime rt;
    LoggedRoot parent{rt, nullptr, ""};
    Relay sink{rt};
};

TEST_F(TypedContainers, AreSizedFromTheSchemeAndCarryEventsByItsPoints) {
    Container<Echo> c(rt, &parent);
    EXPECT_EQ(c.workInputCount(), 2u);
    EXPECT_EQ(c.eventOutputCount(), 1u);
    EXPECT_EQ(c.dataPointCount(), 2u);
    c.eventOutput(Echo::Output::kOut).connect(sink, 0);
    c.build();

    Echo& echo = c.scheme();
    EXPECT_EQ(&echo.boundaryElement(), c.currentInstance());
    EXPECT_EQ(echo.parent, &parent);
    EXPECT_EQ(echo.visualRoot(), nullptr);

    EventOutput toSecond, toFirst;
    toSecond.connect(c, Echo::WorkInput::kSecond);
    toFirst.connect(c, Echo::WorkInput::kFirst);
    toFirst.fire(TData::integer(1)); // an unlinked work link: nothing happens
    toSecond.fire(TData::integer(2));
    ASSERT_EQ(echo.relay->received.size(), 1u);
    ASSERT_EQ(sink.received.size(), 1u);
    EXPECT_EQ(sink.received[0].idata, 2);
}

TEST_F(TypedContainers, OfferTheSchemesInnerDataToBeReadFromOutside) {
    Container<Echo> c(rt, &parent);
    DataInput value, unlinked;
    value.connect(c, Echo::InnerData::kValue);
    unlinked.connect(c, Echo::InnerData::kUnlinked);
    EXPECT_TRUE(value.read().isBreak()) << "nothing to read before the scheme is built";
    c.build();
    EXPECT_EQ(value.read().idata, 77);
    EXPECT_TRUE(unlinked.read().isBreak());
    EXPECT_TRUE(c.activeChain().empty()) << "reading in crosses no boundary outward";
    TData beyond;
    c.readData(2, beyond);
    EXPECT_TRUE(beyond.isBreak());
}

TEST_F(TypedContainers, HandOutNoSchemeBeforeItIsBuiltOrAfterItIsDeleted) {
    Container<Echo> c(rt, &parent);
    EXPECT_THROW(c.scheme(), std::logic_error);
    c.build();
    ASSERT_TRUE(c.deleteInstance(c.currentInstance()));
    EXPECT_THROW(c.scheme(), std::logic_error);
    c.build();
    EXPECT_EQ(&c.scheme().boundaryElement(), c.currentInstance());
}

} // namespace
} // namespace fli::test
