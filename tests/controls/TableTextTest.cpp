// The table's text rules without a window: the column setting, and how far a column
// widens for the texts it holds.
#include "widgets/controls/TableText.h"
#include "ControlsFixture.h"

#include <array>
#include <string>
#include <vector>

namespace fli::test {
namespace {

// Each case parses with a default width of 80 and ColumnAlign::Right, so an expected "80" marks a
// width that was missing or unreadable. The expected "1" is Right's integer value, since every
// defaulted alignment expects it. For example, "Сумма" has no width and gets 80, and "b=32768" is
// readable but capped at 32767.
TEST(TableColumnsTest, SettingLinesGiveCaptionWidthAndAlignment) {
    struct Case {
        const char* name;
        std::string setting;
        // All three parts are compared as text: the width through std::to_string and the alignment
        // through its enum's integer value.
        std::vector<std::array<std::string, 3>> expected; // caption, width, align
    };
    const Case cases[] = {
        {"the program's columns keep their trailing blanks",
         cpBytes("Мес. =30\r\nСумма\r\nВалюта =70"),
         {{cpBytes("Мес. "), "30", "1"},
          {cpBytes("Сумма"), "80", "1"},
          {cpBytes("Валюта "), "70", "1"}}},
        {"all four parts, image ignored",
         "a=10=img=2\r\nb=5==0",
         {{"a", "10", "2"}, {"b", "5", "0"}}},
        {"unreadable width and alignment take the defaults",
         "a=wide\r\nb=-5\r\nc=10==7\r\nd===",
         {{"a", "80", "1"}, {"b", "80", "1"}, {"c", "10", "1"}, {"d", "80", "1"}}},
        {"alignment one past the last takes the default", "a=10==3", {{"a", "10", "1"}}},
        {"widths stop at 32767, a sixth digit is unreadable",
         "a=32767\r\nb=32768\r\nc=99999\r\nd=100000",
         {{"a", "32767", "1"}, {"b", "32767", "1"}, {"c", "32767", "1"}, {"d", "80", "1"}}},
        {"a last line break adds no column", "a\r\n", {{"a", "80", "1"}}},
        {"an empty line in between is a column",
         "a\r\n\r\nb",
         {{"a", "80", "1"}, {"", "80", "1"}, {"b", "80", "1"}}},
        {"a lone line feed also ends a line", "a=1\nb=2", {{"a", "1", "1"}, {"b", "2", "1"}}},
        {"no setting, no columns", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto columns = parseTableColumns(c.setting, 80, ColumnAlign::Right);
        // ASSERT rather than EXPECT, so the loop below never indexes expected past its end when
        // the counts differ.
        ASSERT_EQ(columns.size(), c.expected.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            EXPECT_EQ(columns[i].caption, c.expected[i][0]);
            EXPECT_EQ(std::to_string(columns[i].width), c.expected[i][1]);
            EXPECT_EQ(std::to_string(int(columns[i].align)), c.expected[i][2]);
        }
    }
}

TEST(TableColumnsTest, ColumnsWidenToTheSummedAdvancesOfTheirTexts) {
    CharAdvances advances;
    advances.set('a', 7.3);
    advances.set('W', 12.0);
    EXPECT_EQ(advances.widest, 768);
    // 3 x 7.3 = 21.9: rounded up once at the end, not per character (3 x 7 = 21).
    EXPECT_EQ(textAdvance("aaa", advances), 22);
    EXPECT_EQ(textAdvance("", advances), 0);

    // The last argument, 3, is the padding added to each text's rounded advance. "aaa" needs 22 +
    // 3 = 25, above 10, so column 0 grows. "a" needs 8 + 3 = 11, below 100, and the empty text
    // needs 3, below 30, so those two columns stay. The call returns true because a width changed.
    std::vector<int> widths = {10, 100, 30};
    EXPECT_TRUE(widenColumns(widths, {"aaa", "a", ""}, advances, 3));
    EXPECT_EQ(widths, (std::vector<int>{25, 100, 30}));
    // "aa" gives 15 + 3 = 18 against 25, "WWWW" gives 48 + 3 = 51 against 100, and "a" gives 11
    // against 30. No column grows, and none shrinks either.
    EXPECT_FALSE(widenColumns(widths, {"aa", "WWWW", "a"}, advances, 3)) << "narrower texts";
    // "WW" needs 24 + 3 = 27, just above column 0's 25.
    EXPECT_TRUE(widenColumns(widths, {"WW", "", ""}, advances, 3));
    EXPECT_EQ(widths, (std::vector<int>{27, 100, 30}));
    // 5 x 12 + 5 x 7.3 = 96.5, rounded up 97: with the padding exactly the column's 100.
    EXPECT_FALSE(widenColumns(widths, {"", "WWWWWaaaaa", ""}, advances, 3)) << "as wide";
}

} // namespace
} // namespace fli::test
