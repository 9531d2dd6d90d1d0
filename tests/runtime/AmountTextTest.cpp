// How an amount is written for a person.
#include "runtime/AmountText.h"
#include "runtime/Runtime.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace fli;

namespace {
constexpr NumberStyle kRussian{'.', ','};
constexpr NumberStyle kEnglish{',', '.'};
constexpr NumberStyle kBlanks{'\xA0', ','};
} // namespace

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
        EXPECT_EQ(groupedAmount(c.value, kRussian).bytes(), c.text) << c.value;
}

TEST(GroupedAmount, WritesTheLanguagesGroupMark) {
    EXPECT_EQ(groupedAmount(2147483647, kEnglish).bytes(), "2,147,483,647");
    EXPECT_EQ(groupedAmount(-86381, kBlanks).bytes(), "-86\xA0"
                                                      "381");
}

TEST(GroupedDecimal, RoundsToItsPlacesAndGroupsTheWholePart) {
    struct Case {
        double value;
        int decimals;
        NumberStyle style;
        const char* text;
    };
    const Case cases[] = {
        {86.381, 1, kRussian, "86,4"},
        {86.381, 1, kEnglish, "86.4"},
        {8538.0523, 1, kRussian, "8.538,1"},
        {8538.0523, 1, kEnglish, "8,538.1"},
        {824004.9, 1, kBlanks,
         "824\xA0"
         "004,9"},
        // a whole figure keeps its places: "2,0" says the precision as every other row does
        {2.0, 1, kRussian, "2,0"},
        // 0.96 rounds up into the whole part
        {0.96, 1, kRussian, "1,0"},
        {1.05, 2, kRussian, "1,05"},
        {1234.5, 0, kRussian, "1.235"},
        // a negative that rounds to zero carries no sign
        {-0.04, 1, kRussian, "0,0"},
        {-2.25, 1, kEnglish, "-2.3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(groupedDecimal(c.value, c.decimals, c.style).bytes(), c.text) << c.value;
}

TEST(PlainDecimal, WritesTheDecimalMarkAndNoGroups) {
    EXPECT_EQ(plainDecimal(2102.5, 1, kRussian).bytes(), "2102,5");
    EXPECT_EQ(plainDecimal(3048.625, 3, kEnglish).bytes(), "3048.625");
    EXPECT_EQ(plainDecimal(1234567.0, 0, kBlanks).bytes(), "1234567");
}

TEST(NumberStyle, ComesFromTheCatalogueAndFallsBackToTheProgramsOwn) {
    Runtime rt;
    EXPECT_EQ(rt.numberStyle(), kRussian);
    rt.setTranslate([](const char*, const char* source, const char*, int) {
        const std::string s = source;
        return s == "." ? std::string(",") : s == "," ? std::string(".") : s;
    });
    EXPECT_EQ(rt.numberStyle(), kEnglish);
    // a catalogue that says more than one character for a mark keeps the program's own
    rt.setTranslate([](const char*, const char* source, const char*, int) {
        return std::string(source) == "." ? std::string("  ") : std::string();
    });
    EXPECT_EQ(rt.numberStyle(), kRussian);
}
