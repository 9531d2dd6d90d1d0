// The deposit table as a person fills it: typing, picking, clicking, and what the table,
// the LED read-out and the chart show afterwards.
#include "SchemeFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>

namespace fli::test {
namespace {

const std::vector<std::string> kWorkedExample = {
    "1;1.450;",  "2;2.102;",  "3;3.049;",  "4;4.421;",   "5;6.410;",   "6;9.294;",
    "7;13.476;", "8;19.541;", "9;28.334;", "10;41.085;", "11;59.573;", "12;86.381;",
};

std::vector<std::string> withLabel(std::vector<std::string> rows, const std::string& label) {
    for (auto& r : rows)
        r += label;
    return rows;
}

TEST_F(SchemeTest, StartsWithAnEmptyTableAndTheInitialInputs) {
    EXPECT_EQ(scheme->table().rowCount(), 0);
    EXPECT_EQ(termEdit()->text(), "12");
    EXPECT_EQ(scheme->percentageBox().combo()->currentText(), "45%");
    EXPECT_EQ(sumEdit()->text(), "");
    EXPECT_EQ(ledText(), "0");
    EXPECT_EQ(bonusLine(), "Бонус на 0");
    EXPECT_TRUE(chartWindow().chart().points().empty());
    EXPECT_FALSE(chartWindow().window().widget()->isVisible());
    EXPECT_TRUE(boxes.empty());
}

// Digits typed the moment the window opens, with no click or Tab, go into the sum box.
TEST_F(SchemeTest, StartsReadyToTypeTheSum) {
    QWidget* main = scheme->mainForm().widget();
    ASSERT_TRUE(QTest::qWaitFor([main] { return QApplication::activeWindow() == main; }));
    EXPECT_EQ(QApplication::focusWidget(), sumEdit());
    for (char digit : std::string("1000"))
        QTest::keyClick(main->windowHandle(), digit); // as the window system delivers a key
    EXPECT_EQ(sumText(), "1000");
    EXPECT_EQ(rows(), kWorkedExample);
}

TEST_F(SchemeTest, TypingASumDigitByDigitGivesTheWorkedExample) {
    type(sumEdit(), "1");
    ASSERT_EQ(rows().size(), 12u);
    EXPECT_EQ(rows().front(), "1;1;"); // 1.45 rounds to 1, and every digit recalculates
    type(sumEdit(), "000");
    EXPECT_EQ(rows(), kWorkedExample); // month 2 is 2102.5 rounded to even
    EXPECT_EQ(ledText(), "86.381");

    // The chart holds the rounded amounts, one point per month, whether shown or not.
    const auto& points = chartWindow().chart().points();
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(points[0].y, 1450);
    EXPECT_EQ(points[1].y, 2102);
    EXPECT_EQ(points[11].x, 11);
    EXPECT_EQ(points[11].y, 86381);

    // A currency redoes the table with its label and the same numbers.
    clickCurrency(0);
    EXPECT_EQ(rows(), withLabel(kWorkedExample, "Руб."));
    clickCurrency(1);
    EXPECT_EQ(rows(), withLabel(kWorkedExample, "$"));
    clickCurrency(2);
    EXPECT_EQ(rows(), withLabel(kWorkedExample, "€"));
    clickCurrency(3);
    EXPECT_EQ(rows(), withLabel(kWorkedExample, "Грив."));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(scheme->currencyButton(k).radio()->isChecked(), k == 3);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SchemeTest, ClickingTheCheckedCurrencyAgainRecalculatesTheSameTable) {
    type(sumEdit(), "1000");
    clickCurrency(1);
    TData none;
    sendTo(scheme->table(), ThiStringTableMT::EventInput::doClear, none);
    ASSERT_EQ(scheme->table().rowCount(), 0);
    clickCurrency(1);
    EXPECT_EQ(rows(), withLabel(kWorkedExample, "$"));
}

TEST_F(SchemeTest, PercentageAndTermPicks) {
    pickPercentage("20%");
    retype(sumEdit(), "100");
    retype(termEdit(), "3");
    // 120, 144, 172.8: the unrounded amount carries to the next month.
    EXPECT_EQ(rows(), (std::vector<std::string>{"1;120;", "2;144;", "3;173;"}));
    EXPECT_EQ(ledText(), "173");

    retype(termEdit(), "1");
    EXPECT_EQ(rows(), (std::vector<std::string>{"1;120;"}));

    // Term 0 clears the table and the chart; the LED keeps the last amount.
    retype(termEdit(), "0");
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(chartWindow().chart().points().empty());
    EXPECT_EQ(ledText(), "120");
}

TEST_F(SchemeTest, EmptyingABoxShowsZeroAndStartsNothing) {
    type(sumEdit(), "1000");
    erase(termEdit());
    EXPECT_EQ(termEdit()->text(), "0");
    EXPECT_EQ(rows(), kWorkedExample);
    erase(sumEdit());
    EXPECT_EQ(sumEdit()->text(), "0");
    EXPECT_EQ(rows(), kWorkedExample);
}

TEST_F(SchemeTest, PickingAPercentageWithAnEmptySumFillsZeroRows) {
    pickPercentage("45%");
    EXPECT_EQ(sumEdit()->text(), "0");
    ASSERT_EQ(rows().size(), 12u);
    EXPECT_EQ(rows().front(), "1;0;");
    EXPECT_EQ(rows().back(), "12;0;");

    erase(sumEdit()); // "0" again; then a currency click still reads zero
    clickCurrency(0);
    ASSERT_EQ(rows().size(), 12u);
    EXPECT_EQ(rows().back(), "12;0;Руб.");
}

TEST_F(SchemeTest, NonDigitsAndNumbersBeyondTheLimitsAreRefused) {
    type(sumEdit(), "12a");
    EXPECT_EQ(sumEdit()->text(), "12");
    ASSERT_EQ(rows().size(), 12u);
    EXPECT_EQ(rows().back(), "12;1.037;");

    retype(sumEdit(), "2147483647");
    EXPECT_EQ(sumEdit()->text(), "2147483647");
    type(sumEdit(), "0"); // 21474836470 is beyond a 32-bit sum
    EXPECT_EQ(sumEdit()->text(), "2147483647");

    retype(termEdit(), "100000");
    EXPECT_EQ(termEdit()->text(), "100000");
    type(termEdit(), "1");
    EXPECT_EQ(termEdit()->text(), "100000");
}

// A number copied as the table shows it, or with blanks between its groups, pastes into
// every number box as its digits; anything else is refused whole, as a typed key is.
TEST_F(SchemeTest, PastingAGroupedNumberEntersItsDigits) {
    auto paste = [](QLineEdit* edit, const char* clip) {
        edit->setFocus();
        edit->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(clip));
        QTest::keySequence(edit, QKeySequence::Paste);
        return edit->text().toStdString();
    };
    BonusPanel& bonus = bonusPanel();
    QLineEdit* const numberBoxes[] = {sumEdit(), termEdit(), bonus.bonusSumBox().edit(),
                                      bonus.bonusPercentBox().edit()};
    for (QLineEdit* edit : numberBoxes) {
        SCOPED_TRACE(edit->accessibleName().toStdString());
        EXPECT_EQ(paste(edit, "1 000"), "1000");
        for (const char* refused :
             {"1.5", "12,5", "1.000,00", "1 00", "-1 000", "1.000 000", "abc"})
            EXPECT_EQ(paste(edit, refused), "1000") << refused;
    }
    erase(bonus.bonusSumBox().edit());
    EXPECT_EQ(paste(sumEdit(), "1.443.758.762"), "1443758762");
    ASSERT_FALSE(rows().empty());
    EXPECT_EQ(rows().front(), "1;2.093.450.205;"); // and recalculated at once
    // The boxes' maximums hold for a paste as for typing.
    EXPECT_EQ(paste(sumEdit(), "2.147.483.648"), "1443758762");
    EXPECT_EQ(paste(termEdit(), "100 001"), "1000");
    EXPECT_EQ(paste(termEdit(), "100 000"), "100000");
    EXPECT_TRUE(boxes.empty());
}

// The row that ends a calculation whose amount passes a 32-bit integer.
std::string stopRow(int month, const std::string& label) {
    return std::to_string(month) + ";> 2.147.483.647;" + label;
}

TEST_F(SchemeTest, AnAmountBeyondA32BitIntegerEndsTheTableWithAStopRowAndNoWindow) {
    clickCurrency(0);
    pickPercentage("75%");
    retype(sumEdit(), "1000000");
    ASSERT_EQ(rows().size(), 12u); // 12 months still fit

    retype(termEdit(), "24");
    EXPECT_EQ(termEdit()->text(), "24");
    const std::vector<std::string> table = rows();
    ASSERT_EQ(table.size(), 14u);
    EXPECT_EQ(table[12], "13;1.443.758.762;Руб.");
    EXPECT_EQ(table[13], stopRow(14, "Руб."));
    // The read-out and the chart keep the last amount that fits.
    EXPECT_EQ(ledText(), "1.443.758.762");
    EXPECT_FALSE(led().showsOverflow());
    EXPECT_EQ(chartWindow().chart().points().size(), 13u);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(QApplication::focusWidget(), termEdit());
    // A screen reader reads the stop row like any other.
    QAccessibleInterface* cells = QAccessible::queryAccessibleInterface(scheme->table().widget());
    ASSERT_NE(cells, nullptr);
    ASSERT_NE(cells->tableInterface(), nullptr);
    EXPECT_EQ(cells->tableInterface()->cellAt(13, 1)->text(QAccessible::Name), "> 2.147.483.647");

    // The next calculation starts afresh.
    retype(termEdit(), "12");
    ASSERT_EQ(rows().size(), 12u);
    EXPECT_EQ(rows().back(), "12;825.005.007;Руб.");
}

TEST_F(SchemeTest, TypingPastTheStopLosesNoKey) {
    struct Case {
        const char* name;
        const char* percentage;
        const char* sum;  // typed first, select all then type
        const char* term; // then typed key by key into the term box
        bool intoTerm;    // else into the sum box
        const char* keys;
        std::size_t rowCount;
        std::vector<std::string> lastRows;
    };
    const Case cases[] = {
        // At 20 % for 100 months the amount overflows from a sum of 123 on, in the middle
        // of typing.
        {"sum typed under a long term",
         "20%",
         "",
         "100",
         false,
         "12345678",
         29,
         {"28;2.035.119.122;", stopRow(29, "")}},
        // Month 1 of the largest sum already overflows: one stop row for every term.
        {"term typed over an overflowing sum",
         "20%",
         "2147483647",
         "",
         true,
         "1200",
         1,
         {stopRow(1, "")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pickPercentage(c.percentage);
        if (*c.term)
            retype(termEdit(), c.term);
        else
            erase(termEdit()); // "0": nothing to show yet
        if (*c.sum)
            retype(sumEdit(), c.sum);
        else
            erase(sumEdit());

        QLineEdit* edit = c.intoTerm ? termEdit() : sumEdit();
        retype(edit, c.keys);
        EXPECT_EQ(edit->text().toStdString(), c.keys);
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(boxes.empty());
        const std::vector<std::string> table = rows();
        ASSERT_EQ(table.size(), c.rowCount);
        EXPECT_EQ(
            std::vector<std::string>(table.end() - std::ptrdiff_t(c.lastRows.size()), table.end()),
            c.lastRows);
    }
}

// How many pixels of the read-out's picture are lit black.
int litPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == QColor(Qt::black);
    return n;
}

TEST_F(SchemeTest, WhenNoAmountOfThePlanFitsTheReadOutShowsTheOverflowSign) {
    pickPercentage("20%");
    type(sumEdit(), "214748364");
    ASSERT_EQ(rows().size(), 12u);
    const std::string fitting = ledText();
    EXPECT_EQ(fitting, "1.914.717.985");

    type(sumEdit(), "7"); // 2 147 483 647: month 1 is already too large
    EXPECT_EQ(rows(), (std::vector<std::string>{stopRow(1, "")}));
    EXPECT_TRUE(chartWindow().chart().points().empty());
    // Not the previous keystroke's amount: a lit middle bar in each of the 11 cells.
    EXPECT_TRUE(led().showsOverflow());
    const QImage& img = led().image();
    for (int x = 8; x < 140; x += 12) {
        EXPECT_EQ(img.pixelColor(x + 4, 6), QColor(Qt::black)) << "middle of the cell at " << x;
        EXPECT_NE(img.pixelColor(x + 4, 0), QColor(Qt::black)) << "top of the cell at " << x;
    }
    EXPECT_EQ(litPixels(img), 11 * 14) << "the middle bars alone, 7 pixels by 2 rows";
    EXPECT_EQ(led().widget()->accessibleDescription(), QStringLiteral("> 2.147.483.647"));

    // Term 0 keeps what the read-out shows, the sign as any amount.
    retype(termEdit(), "0");
    EXPECT_TRUE(led().showsOverflow());
    retype(termEdit(), "12");
    EXPECT_TRUE(led().showsOverflow());
    // One digit less: the plan fits again, and its last amount replaces the sign.
    sumEdit()->end(false);
    QTest::keyClick(sumEdit(), Qt::Key_Backspace);
    EXPECT_EQ(rows().size(), 12u);
    EXPECT_FALSE(led().showsOverflow());
    EXPECT_EQ(ledText(), fitting);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SchemeTest, TheLogoAsksTheShellToOpenTheSiteOnce) {
    QWidget* logo = scheme->logoButton().widget();
    QTest::mouseClick(logo, Qt::LeftButton);
    EXPECT_EQ(opened, (std::vector<std::string>{"open https://fli-2011.example.org/"}));
    EXPECT_TRUE(rows().empty());
}

TEST_F(SchemeTest, ClosingTheMainWindowClosesTheChildWindowsAndStopsEvents) {
    QTest::mouseClick(scheme->chartButton().widget(), Qt::LeftButton);
    QWidget* chart = chartWindow().window().widget();
    EXPECT_TRUE(chart->isVisible());
    scheme->mainForm().close();
    EXPECT_FALSE(chart->isVisible());
    EXPECT_FALSE(runtime.dispatchLive());
    // A key typed during teardown changes the box but starts nothing.
    QTest::keyClick(sumEdit(), '5');
    EXPECT_EQ(sumText(), "5");
    EXPECT_TRUE(rows().empty());
}

} // namespace
} // namespace fli::test
