// The table's export texts: numbers without their group separators, tab-separated lines
// for the clipboard, and CSV as Russian-locale spreadsheets read it.
#include "widgets/controls/TableExport.h"
#include "runtime/Cp1251.h"

#include <gtest/gtest.h>

namespace fli::test {
namespace {

TEST(TableExport, UngroupsOnlyNumbersWrittenInGroupsOfThree) {
    struct Row {
        const char* cell;
        const char* copied;
    };
    const Row rows[] = {
        {"86.381", "86381"},
        {"1.450", "1450"},
        {"123.456", "123456"}, // a first group of three, the widest there is
        {"100.000.000", "100000000"},
        {"2.147.483.647", "2147483647"},
        {"> 2.147.483.647", "> 2147483647"}, // the overflow stop's cell
        {"999", "999"},
        {"", ""},
        {"Руб.", "Руб."}, // a dot after a letter is no group
        {"Грив.", "Грив."},
        {"1.5", "1.5"},           // a decimal point, not a group
        {"1.2345", "1.2345"},     // four digits after the dot: no group
        {"1234.567", "1234.567"}, // four digits before the first dot: no group
        {"1.234.5", "1.234.5"},   // the last group is short
        {"12.345.", "12.345."},   // a trailing dot belongs to the run: not a grouped number
        {".123", ".123"},         // no digits before the dot
        {"1.000 и 2.000", "1000 и 2000"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(cp1251BytesToUtf8(ungroupNumbers(utf8ToCp1251(row.cell).bytes(), '.')),
                  row.copied)
            << row.cell;
}

// The table shown in English groups with ","; what leaves it is the same digits.
TEST(TableExport, UngroupsTheShownLanguagesGroupMark) {
    EXPECT_EQ(ungroupNumbers("> 2,147,483,647", ','), "> 2147483647");
    EXPECT_EQ(ungroupNumbers("86,381 USD", ','), "86381 USD");
    EXPECT_EQ(ungroupNumbers("1.450", ','), "1.450"); // not the shown language's grouping
    EXPECT_EQ(ungroupNumbers("1,5", ','), "1,5");
    EXPECT_EQ(ungroupNumbers("86\xA0"
                             "381",
                             '\xA0'),
              "86381");
}

TEST(TableExport, HeaderDropsTrailingBlanksOnly) {
    const std::vector<TableColumn> columns = {
        {utf8ToCp1251("Мес. ").bytes(), 30, ColumnAlign::Right},
        {utf8ToCp1251("Сумма").bytes(), 80, ColumnAlign::Right},
        {utf8ToCp1251(" Валюта  ").bytes(), 70, ColumnAlign::Right},
        {"", 10, ColumnAlign::Left}};
    std::vector<std::string> header;
    for (const std::string& caption : exportHeader(columns))
        header.push_back(cp1251BytesToUtf8(caption));
    EXPECT_EQ(header, (std::vector<std::string>{"Мес.", "Сумма", " Валюта", ""}));
}

TEST(TableExport, TabSeparatedLinesKeepEveryCellInItsColumn) {
    EXPECT_EQ(tabSeparatedText({}), "");
    EXPECT_EQ(tabSeparatedText({{"1", "1450", ""}, {"2", "2102", "$"}}), "1\t1450\t\n2\t2102\t$\n");
    // A tab or a line break inside a cell would start a new column or row.
    EXPECT_EQ(tabSeparatedText({{"a\tb", "c\r\nd"}}), "a b\tc  d\n");
}

TEST(TableExport, CsvIsUtf8WithAMarkSemicolonsAndCrLf) {
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_EQ(csvFile({}), bom);
    EXPECT_EQ(csvFile({{utf8ToCp1251("Мес.").bytes(), utf8ToCp1251("Сумма").bytes(),
                        utf8ToCp1251("Валюта").bytes()},
                       {"1", "1450", utf8ToCp1251("€").bytes()},
                       {"2", "2102", ""}}),
              bom + "Мес.;Сумма;Валюта\r\n1;1450;€\r\n2;2102;\r\n");
    struct Row {
        const char* field;
        const char* written;
    };
    const Row rows[] = {
        {"a;b", "\"a;b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""}, {"two\r\nlines", "\"two\r\nlines\""},
        {"a,b", "a,b"}, // a comma separates nothing here
        {" x ", " x "}, // blanks are kept as they are
    };
    for (const Row& row : rows)
        EXPECT_EQ(csvFile({{row.field, "1"}}), bom + row.written + ";1\r\n") << row.field;
}

} // namespace
} // namespace fli::test
