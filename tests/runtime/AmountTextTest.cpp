// How an amount is written for a person.
#include "runtime/AmountText.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace fli;

TEST(GroupedAmount, GroupsThreeDigitsFromTheRight) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.000"},
        {86381, "86.381"},
        {2147483647, "2.147.483.647"},
        {-1234, "-1.234"},
        {-999, "-999"},
        // the most negative value has no positive twin in its own type
        {INT64_MIN, "-9.223.372.036.854.775.808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(groupedAmount(c.value), c.text) << c.value;
}
