#include "runtime/ObjectData.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace fli;
using fli::test::chain;
using fli::test::members;

TEST(TData, TypeTagsKeepTheirFixedNumbers) {
    // Other code stores and compares the numbers, so the order is part of the contract.
    EXPECT_EQ(int(DataType::Null), 0);
    EXPECT_EQ(int(DataType::Integer), 1);
    EXPECT_EQ(int(DataType::String), 2);
    EXPECT_EQ(int(DataType::Real), 7);
    EXPECT_EQ(int(DataType::Array), 13);
    EXPECT_EQ(int(DataType::Matrix), 16);
    EXPECT_EQ(int(DataType::Break), 22);
}

TEST(TData, TakeFirstHandsOutTheChainInOrderThenNull) {
    TData d = chain({TData::integer(1), TData::string("two"), TData::real(3.5)});
    TData a = d.takeFirst();
    TData b = d.takeFirst();
    TData c = d.takeFirst();
    EXPECT_EQ(a.type, DataType::Integer);
    EXPECT_EQ(a.idata, 1);
    EXPECT_EQ(a.next(), nullptr); // handed out alone, without the rest
    EXPECT_EQ(b.sdata, "two");
    EXPECT_EQ(c.rdata, 3.5);
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(d.next(), nullptr);
    EXPECT_TRUE(d.takeFirst().isNull()); // an exhausted chain keeps giving Null
}

TEST(TData, CopyIsDeepAndFirstDropsTheChain) {
    TData original = chain({TData::integer(1), TData::integer(2)});
    TData copy = original;
    copy.next()->idata = 99;
    copy.takeFirst();
    ASSERT_NE(original.next(), nullptr);
    EXPECT_EQ(original.idata, 1);
    EXPECT_EQ(original.next()->idata, 2);
    EXPECT_EQ(original.first().next(), nullptr);

    // Assigning a value from its own chain must not read freed memory.
    original = *original.next();
    EXPECT_EQ(original.idata, 2);
    EXPECT_EQ(original.next(), nullptr);
}

TEST(TData, LongChainsCopyAndFreeWithoutExhaustingTheStack) {
    TData d = TData::integer(0);
    TData* last = &d;
    for (int i = 1; i < 100000; ++i) {
        last->append(TData::integer(i)); // append from the tail: linear, not quadratic
        last = last->next();
    }
    TData copy = d;
    TData assigned;
    assigned = copy;
    int n = 0;
    for (const TData* p = &assigned; p; p = p->next())
        ASSERT_EQ(p->idata, n++);
    EXPECT_EQ(n, 100000);
}

// A whole object along a data link comes back only as the type it was handed out as, and
// what a reader took stays as it was when the source answers the next read.
TEST(TData, AnObjectValueIsReadBackOnlyAsItsOwnTypeAndKeptAsTaken) {
    struct Chart {
        int points = 0;
    };
    ObjectOf<Chart> chart;
    ObjectOf<std::string> text;
    const TData value = objectData(chart, Chart{12});
    const std::shared_ptr<const Chart> taken = objectIn<Chart>(value);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->points, 12);
    EXPECT_EQ(objectIn<Chart>(TData(value)), taken) << "a copy holds the same object";
    EXPECT_EQ(objectIn<std::string>(value), nullptr);
    EXPECT_EQ(objectIn<Chart>(objectData(text, std::string("12"))), nullptr);
    EXPECT_EQ(objectIn<Chart>(TData::breakValue()), nullptr);
    TData array;
    array.type = DataType::Array; // an object of another kind
    array.object = &chart;
    EXPECT_EQ(objectIn<Chart>(array), nullptr);

    const std::shared_ptr<const Chart> second = objectIn<Chart>(objectData(chart, Chart{13}));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->points, 13);
    EXPECT_EQ(taken->points, 12) << "the next read leaves what was taken alone";
    chart.value.reset();
    EXPECT_EQ(taken->points, 12) << "the source letting go leaves it too";
}
