// Links take an element's own named points only, checked by the compiler: neither a bare
// number nor another kind's point compiles. Points an element counts when it is made are
// checked as the link is made (HubTest, CurrencyElementsTest).
#include "runtime/containers/THIEditMultiEx.h"
#include "runtime/containers/THIMultiElementEx.h"
#include "runtime/elements/THIChanelToIndex.h"
#include "runtime/elements/THIHub.h"
#include "runtime/elements/THIMath.h"
#include "runtime/elements/THIMemory.h"
#include "support/Doubles.h"

namespace fli::test {
namespace {

static_assert(eventLinkable<THIMath, THIMath::EventInput>);
static_assert(!eventLinkable<THIMath, THIMemory::EventInput>);
static_assert(!eventLinkable<THIMath, int>);
static_assert(!eventLinkable<THIMath, THIMath::DataOutput>);
static_assert(dataLinkable<THIMemory, THIMemory::DataOutput>);
static_assert(!dataLinkable<THIMemory, THIMath::DataOutput>);
static_assert(!dataLinkable<THIMemory, int>);
// An element that offers no data, and one that takes no events, cannot be linked so.
static_assert(!dataLinkable<THIHub, THIHub::EventInput>);
static_assert(!eventLinkable<Element, int>);
// Counted points are named by their own type too.
static_assert(eventLinkable<THIHub, THIHub::EventInput>);
static_assert(!eventLinkable<THIHub, int>);
static_assert(eventLinkable<THIChanelToIndex, THIChanelToIndex::Channel>);
static_assert(!eventLinkable<THIChanelToIndex, int>);
// The untyped container and boundary take a number only when it is written as a point.
static_assert(eventLinkable<THIMultiElementEx, NumberedPoint>);
static_assert(!eventLinkable<THIMultiElementEx, int>);
static_assert(!dataLinkable<THIEditMultiEx, int>);

} // namespace
} // namespace fli::test
