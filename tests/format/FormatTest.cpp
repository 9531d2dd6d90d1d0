// The amount formatting sub-scheme through a real container: whole
// amounts grouped in threes over all their digits, short ones back as themselves, and
// the length rule for the text kinds no caller sends.
#include "schemes/AmountFormatting.h"

#include "runtime/Runtime.h"
#include "runtime/containers/Container.h"
#include "runtime/containers/THIEditMultiEx.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace fli {
namespace {

// A built copy in its container, its output leading to `sink`.
class Formatting : public ::testing::Test {
protected:
    Formatting() {
        rt.setDispatchLive(true);
        container->eventOutput(AmountFormatting::Output::kFormatted).connect(sink, 0);
        container->build();
    }

    // Sends one value in and returns everything that came out for it.
    std::vector<TData> format(TData value) {
        sink.calls.clear();
        container->onEvent(0, value);
        return sink.values();
    }

    Runtime rt;
    test::Recorder sink{rt}; // what leaves the container
    std::unique_ptr<Container<AmountFormatting>> container =
        std::make_unique<Container<AmountFormatting>>(rt, nullptr);
};

struct Row {
    const char* name;
    TData in;
    TData out;
};

TData text(const char* s) {
    return TData::string(s);
}
TData whole(int v) {
    return TData::integer(v);
}

const Row kRows[] = {
    // Integers: groups of three over all digits, sign in front.
    {"seven digits", whole(1234567), text("1.234.567")},
    {"six digits", whole(123456), text("123.456")},
    {"four digits", whole(1000), text("1.000")},
    {"five digits", whole(25000), text("25.000")},
    {"ten digits get a third separator", whole(1234567890), text("1.234.567.890")},
    {"largest integer", whole(INT_MAX), text("2.147.483.647")},
    {"smallest integer", whole(INT_MIN), text("-2.147.483.648")},
    {"negative four digits", whole(-1234), text("-1.234")},
    {"negative six digits: the sign is not a digit", whole(-123456), text("-123.456")},
    {"negative seven digits", whole(-1234567), text("-1.234.567")},
    // Three digits or fewer: the Integer itself.
    {"three digits", whole(999), whole(999)},
    {"zero", whole(0), whole(0)},
    {"negative three digits", whole(-123), whole(-123)},
    // Other kinds keep the length rule: at most two separators, every character counts.
    {"text of seven digits", text("1234567"), text("1.234.567")},
    {"text of ten digits", text("1234567890"), text("1234.567.890")},
    {"text with a fraction", text("1000.5"), text("100.0.5")},
    {"text with a separator already", text("1.000"), text("1..000")},
    {"text with a sign", text("-123"), text("-.123")},
    {"real as its text", TData::real(1234.5), text("123.4.5")},
    {"short text", text("999"), text("999")},
    {"empty text", text(""), text("")},
    {"empty value", TData(), TData()},
};

TEST_F(Formatting, EachInputFiresOnceWithItsDisplayText) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        std::vector<TData> out = format(row.in);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, row.out.type);
        EXPECT_EQ(out[0].idata, row.out.idata);
        EXPECT_EQ(out[0].sdata, row.out.sdata);
        EXPECT_EQ(out[0].next(), nullptr);
    }
}

TEST_F(Formatting, OnlyTheFirstValueOfAChainIsFormatted) {
    TData chain = whole(1234);
    chain.append(whole(5678));
    std::vector<TData> out = format(chain);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].sdata, "1.234");
    EXPECT_EQ(out[0].next(), nullptr);

    TData shortChain = whole(12);
    shortChain.append(whole(5678));
    out = format(shortChain);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].idata, 12);
    EXPECT_EQ(out[0].next(), nullptr);
}

TEST_F(Formatting, IsNonVisualWithOneWorkLinkAndNoDataOutputs) {
    THIEditMultiEx* boundary = container->currentInstance();
    ASSERT_NE(boundary, nullptr);
    EXPECT_EQ(boundary->schemeObject()->visualRoot(), nullptr);
    EXPECT_EQ(boundary->workLinkCount(), 1u);
    EXPECT_EQ(boundary->dataOutputCount(), 0u);
    EXPECT_EQ(format(whole(7)).size(), 1u);
    EXPECT_TRUE(container->activeChain().empty());
}

} // namespace
} // namespace fli
