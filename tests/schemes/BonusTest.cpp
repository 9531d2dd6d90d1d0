// The bonus panel: the sentence under its boxes and the total it writes into the sum box.
#include "SchemeFixture.h"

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
        {"lenient text: blanks and commas skipped", "1 000,5", "Бонус на 2.501 ", "12506"},
    };
    for (const Row& r : rowsTable) {
        retype(bonusSum(), r.amount);
        EXPECT_EQ(bonusLine(), r.line) << r.name;
        EXPECT_EQ(sumText(), r.sum) << r.name;
    }
}

TEST_F(BonusTest, NumbersBeyondTheRangeNeverWrap) {
    retype(termEdit(), "0");
    retype(bonusSum(), "1000");
    ASSERT_EQ(bonusLine(), "Бонус на 250 ");

    // A bonus beyond a 32-bit integer is a calculation error: the sentence stays and the
    // total is the amount alone.
    retype(bonusPercent(), "200");
    retype(bonusSum(), "2000000000");
    EXPECT_EQ(bonusLine(), "Бонус на 400.000.000 "); // "200000000" at 200 %, the last that fit
    EXPECT_EQ(sumText(), "2000000000");
    ASSERT_FALSE(formulaBoxes().empty());
    EXPECT_NE(formulaBoxes().back().text.find("Ошибка вычисления"), std::string::npos);

    // A total beyond a 32-bit integer is not sent: the sum box keeps its text, here the
    // total at "2" %, typed just before.
    boxes.clear();
    retype(bonusPercent(), "25");
    EXPECT_EQ(bonusLine(), "Бонус на 500.000.000 ");
    EXPECT_EQ(sumText(), "2040000000");
    EXPECT_TRUE(formulaBoxes().empty());

    // Typed key by key, "1e9" still fits; "1e99" and then "1e999", beyond the range of a
    // double, end in the formula's error and change nothing else.
    retype(bonusSum(), "1e999");
    EXPECT_EQ(bonusLine(), "Бонус на 250.000.000 ");
    EXPECT_EQ(sumText(), "1250000000");
    EXPECT_EQ(formulaBoxes().size(), 2u);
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
        retype(bonusSum(), "2147483647");
        checkWhole(std::string("Бонус на 536.870.912 ") + labels[k]);
        retype(bonusPercent(), "100");
        checkWhole(std::string("Бонус на 2.147.483.647 ") + labels[k]);
    }
    retype(bonusSum(), "5");
    checkWhole("Бонус на 5 Грив.");
    EXPECT_EQ(line->font(), own) << "back to the label's font";
}

} // namespace
} // namespace fli::test
