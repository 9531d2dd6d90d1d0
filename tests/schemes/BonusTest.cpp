// The bonus panel: the sentence under its boxes and the total it writes into the sum box.
#include "SchemeFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>

namespace fli::test {
namespace {

class BonusTest : public SchemeTest {
protected:
    QLineEdit* bonusSum() { return bonusPanel().bonusSumBox().edit(); }
    QLineEdit* bonusPercent() { return bonusPanel().bonusPercentBox().edit(); }

    std::vector<Box> formulaBoxes() const {
        std::vector<Box> out;
        for (const Box& b : boxes)
            if (b.caption == "String-Debug") out.push_back(b);
        return out;
    }
};

TEST_F(BonusTest, TypingAnAmountShowsTheBonusAndFeedsTheTotalIntoTheSum) {
    clickCurrency(0);
    struct Step {
        const char* key;
        const char* line;
        const char* sum;
    };
    // 0.25 rounds to 0, 2.5 to 2 (halves to even); the total carries no separators.
    const Step steps[] = {{"1", "Бонус на 0 Руб.", "1"},
                          {"0", "Бонус на 2 Руб.", "12"},
                          {"0", "Бонус на 25 Руб.", "125"},
                          {"0", "Бонус на 250 Руб.", "1250"},
                          {"0", "Бонус на 2.500 Руб.", "12500"}};
    for (const Step& s : steps) {
        type(bonusSum(), s.key);
        EXPECT_EQ(bonusLine(), s.line) << bonusSum()->text().toStdString();
        EXPECT_EQ(sumText(), s.sum);
    }
    // The sum box recalculated the table inside the same keystroke.
    ASSERT_EQ(rows().size(), 12u);
    EXPECT_EQ(rows().front(), "1;18.125;Руб.");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BonusTest, SentenceFollowsTheCurrencyAndTheRecalculations) {
    // Before any bonus a recalculation rebuilds the sentence with an empty number.
    retype(termEdit(), "3");
    EXPECT_EQ(bonusLine(), "Бонус на  ");

    type(bonusSum(), "1000");
    EXPECT_EQ(bonusLine(), "Бонус на 250 "); // no currency yet: a trailing blank
    clickCurrency(1);
    EXPECT_EQ(bonusLine(), "Бонус на 250 $");

    // Only the percent box changes: bonus and total both follow.
    retype(bonusPercent(), "10");
    EXPECT_EQ(bonusLine(), "Бонус на 100 $");
    EXPECT_EQ(sumText(), "1100");

    erase(bonusSum());
    EXPECT_EQ(bonusLine(), "Бонус на 0 $");
    EXPECT_EQ(sumText(), "0");
}

TEST_F(BonusTest, HalvesGoToTheEvenNeighbourAndLargeBonusesAreGrouped) {
    retype(termEdit(), "0"); // keep the deposit table out of it
    struct Row {
        const char* name;
        const char* amount;
        const char* line;
        const char* sum;
    } const rowsTable[] = {
        {"2.5 down to 2", "10", "Бонус на 2 ", "12"},
        {"7.5 up to 8", "30", "Бонус на 8 ", "38"},
        {"four digits grouped, total plain", "50000", "Бонус на 12.500 ", "62500"},
        {"blanks and commas typed change nothing: 10005", "1 000,5", "Бонус на 2.501 ", "12506"},
    };
    for (const Row& r : rowsTable) {
        retype(bonusSum(), r.amount);
        EXPECT_EQ(bonusLine(), r.line) << r.name;
        EXPECT_EQ(sumText(), r.sum) << r.name;
    }
}

// What a box shows is the number the formula reads: a key that is not a digit changes
// nothing, so "12,5" cannot turn into 125 % behind the user's back.
TEST_F(BonusTest, BoxesTakeDigitsOnly) {
    retype(termEdit(), "0");
    struct Row {
        const char* name;
        const char* amount;
        const char* percent;
        const char* amountShown;
        const char* percentShown;
        const char* line;
        const char* sum;
    } const rowsTable[] = {
        {"decimal comma", "1000", "12,5", "1000", "125", "Бонус на 1.250 ", "2250"},
        {"letters and a minus", "1000", "abc-7", "1000", "7", "Бонус на 70 ", "1070"},
        {"a negative percent", "1000", "-50", "1000", "50", "Бонус на 500 ", "1500"},
        {"a negative amount", "-40", "25", "40", "25", "Бонус на 10 ", "50"},
        {"Cyrillic and a decimal point", "1ж0.5", "25", "105", "25", "Бонус на 26 ", "131"},
    };
    for (const Row& r : rowsTable) {
        SCOPED_TRACE(r.name);
        retype(bonusPercent(), "25");
        retype(bonusSum(), r.amount);
        retype(bonusPercent(), r.percent);
        EXPECT_EQ(bonusSum()->text().toStdString(), r.amountShown);
        EXPECT_EQ(bonusPercent()->text().toStdString(), r.percentShown);
        EXPECT_EQ(bonusLine(), r.line);
        EXPECT_EQ(sumText(), r.sum);
    }
    // Emptied, a box stays empty and reads as 0, as before.
    erase(bonusPercent());
    EXPECT_EQ(bonusPercent()->text(), "");
    EXPECT_EQ(bonusLine(), "Бонус на 0 ");
    EXPECT_EQ(sumText(), "105");
    EXPECT_TRUE(boxes.empty());
}

// A bonus or a total beyond what a sum can hold (2.147.483.647) is said in words on the
// bonus line, the sum box keeps its value and no window opens; the words stay through
// every rebuild of the sentence until the boxes give a total that fits again.
TEST_F(BonusTest, TooLargeIsSaidOnTheLineAndTheSumKeepsItsValue) {
    const std::string tooLarge = "Итог слишком велик";
    QLabel* line = bonusPanel().bonusLine().label();
    const QFont own = line->font(); // "Бонус на 0"
    clickCurrency(1);
    retype(termEdit(), "0");

    // A bonus beyond 32 bits: 2000000000 at 200 %; the sum box keeps the total of
    // 200000000 at 200 %, the keystroke before.
    retype(bonusPercent(), "200");
    retype(bonusSum(), "2000000000");
    EXPECT_EQ(bonusLine(), tooLarge);
    EXPECT_EQ(sumText(), "600000000");
    // On its one line, in the label's own font.
    EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()),
              line->contentsRect().width());
    EXPECT_LE(line->heightForWidth(line->width()), line->height());
    EXPECT_EQ(line->font(), own);

    // Rebuilds of the sentence by the main window keep the words: a term, a currency.
    retype(termEdit(), "2");
    EXPECT_EQ(bonusLine(), tooLarge);
    clickCurrency(0);
    EXPECT_EQ(bonusLine(), tooLarge);
    EXPECT_EQ(sumText(), "600000000");
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows().back(), "2;1.261.500.000;Руб."); // 600000000 at 45 %, two months

    // The bonus fits, the total does not: 2000000000 at 25 % is 500000000 on top. At "2"
    // % the total still fits and is taken.
    retype(bonusPercent(), "25");
    EXPECT_EQ(bonusLine(), tooLarge);
    EXPECT_EQ(sumText(), "2040000000");

    // Typing on: no message box at any key, and the line never shows a bonus whose total
    // the sum box did not take.
    type(bonusPercent(), "999");
    EXPECT_EQ(bonusPercent()->text(), "25999");
    EXPECT_EQ(bonusLine(), tooLarge);
    EXPECT_EQ(sumText(), "2040000000");

    // A total that fits again is shown and taken.
    retype(bonusPercent(), "7");
    EXPECT_EQ(bonusLine(), "Бонус на 140.000.000 Руб.");
    EXPECT_EQ(sumText(), "2140000000");

    // An amount beyond the range of a double, pasted whole.
    QApplication::clipboard()->setText(QString(400, QLatin1Char('9')));
    bonusSum()->selectAll();
    bonusSum()->paste();
    EXPECT_EQ(bonusSum()->text().size(), 400);
    EXPECT_EQ(bonusLine(), tooLarge);
    EXPECT_EQ(sumText(), "2140000000");

    erase(bonusSum());
    EXPECT_EQ(bonusLine(), "Бонус на 0 Руб.");
    EXPECT_EQ(sumText(), "0");
    EXPECT_TRUE(boxes.empty()) << boxes.front().caption << ": " << boxes.front().text;
}

// Every sentence stands whole on its one line, whatever the bonus and the currency: a long
// one in a smaller font, a short one in the label's own.
TEST_F(BonusTest, EverySentenceIsShownWholeOnItsLine) {
    retype(termEdit(), "0");
    QLabel* line = bonusPanel().bonusLine().label();
    const QFont own = line->font();
    auto checkWhole = [&](const std::string& expected) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(bonusLine(), expected);
        EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()),
                  line->contentsRect().width());
        EXPECT_GE(QFontInfo(line->font()).pixelSize(), 7) << "still readable";
        // One line, inside the panel's bevels.
        EXPECT_LE(line->heightForWidth(line->width()), line->height());
        EXPECT_LE(line->geometry().right(), line->parentWidget()->width() - 3);
    };
    const char* labels[] = {"Руб.", "$", "€", "Грив."};
    for (int k = 0; k < 4; ++k) {
        clickCurrency(k);
        retype(bonusPercent(), "25");
        retype(bonusSum(), "1000");
        checkWhole(std::string("Бонус на 250 ") + labels[k]);
        EXPECT_EQ(line->font(), own) << "a sentence that fits keeps the label's font";
        retype(bonusSum(), "1000000000");
        checkWhole(std::string("Бонус на 250.000.000 ") + labels[k]);
        // The largest bonus whose total is still a sum: 2147483646 on top of 1.
        retype(bonusSum(), "1");
        retype(bonusPercent(), "214748364600");
        checkWhole(std::string("Бонус на 2.147.483.646 ") + labels[k]);
        EXPECT_EQ(sumText(), "2147483647");
    }
    retype(bonusPercent(), "100");
    retype(bonusSum(), "5");
    checkWhole("Бонус на 5 Грив.");
    EXPECT_EQ(line->font(), own) << "back to the label's font";
}

} // namespace
} // namespace fli::test
