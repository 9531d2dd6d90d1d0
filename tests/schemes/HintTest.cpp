// What the window says about its numbers where they are: a tool tip on every control, and
// a word at a number box that refuses a key, a paste or a drop.
#include "SchemeFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QToolTip>

namespace fli::test {
namespace {

class HintTest : public SchemeTest {
protected:
    // The tool tip that shows when the pointer rests on the middle of `control`: asked of
    // the control found there, as the desktop asks, so a child that covers it counts.
    static std::string tipOf(QWidget* control) {
        const QPoint middle = control->rect().center();
        QWidget* target = control->childAt(middle);
        if (!target) target = control;
        const QPoint at = target->mapFrom(control, middle);
        QHelpEvent ask(QEvent::ToolTip, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &ask);
        const std::string tip = QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
        QToolTip::hideText();
        return tip;
    }

    // The refusal hint of a box while it shows, else the empty text.
    static std::string hintShown(const THIEdit& box) {
        const QLabel* hint = box.refusalHint();
        return hint && hint->isVisible() ? hint->text().toStdString() : "";
    }
};

TEST_F(HintTest, EveryNamedControlAndEveryCaptionHasATip) {
    QWidget* main = scheme->mainForm().widget();
    std::vector<QWidget*> controls;
    for (QWidget* w : main->findChildren<QWidget*>())
        if (w->window() == main && (!w->accessibleName().isEmpty() || qobject_cast<QLabel*>(w)))
            controls.push_back(w);
    QTest::mouseClick(scheme->chartButton().widget(), Qt::LeftButton);
    controls.push_back(chartWindow().chart().widget());
    ASSERT_GE(controls.size(), 20u);
    for (QWidget* w : controls) {
        const std::string name = w->accessibleName().isEmpty()
                                     ? static_cast<QLabel*>(w)->text().toStdString()
                                     : w->accessibleName().toStdString();
        EXPECT_NE(tipOf(w), "") << name;
    }
    // The ones a person reads to learn what a number is.
    EXPECT_EQ(tipOf(sumEdit()), "Сумма вклада: целое число от 0 до 2.147.483.647");
    EXPECT_EQ(tipOf(termEdit()), "Срок в месяцах: от 0 до 100000");
    EXPECT_NE(tipOf(scheme->percentageBox().combo()).find("Процент в месяц"), std::string::npos);
    EXPECT_EQ(tipOf(scheme->logoButton().widget()), "Открыть сайт https://fli-2011.example.org/");
}

// The read-out's tip tells what its number is: the plan that produced it, in one line;
// the read-out's description stays its number.
TEST_F(HintTest, TheReadOutsTipGivesThePlanInOneLine) {
    QWidget* readOut = led().widget();
    clickCurrency(0);
    type(sumEdit(), "1000");
    EXPECT_EQ(tipOf(readOut), "Итог за 12 мес.: 86.381 Руб., доход 85.381");
    EXPECT_EQ(readOut->accessibleDescription(), "86.381");

    pickPercentage("75%");
    retype(sumEdit(), "1000000");
    retype(termEdit(), "24"); // month 14 passes the limit
    EXPECT_EQ(tipOf(readOut), "План остановлен: за 14-й мес. сумма превысила 2.147.483.647; "
                              "итог за 13 мес.: 1.443.758.762 Руб., доход 1.442.758.762");

    retype(termEdit(), "0"); // no month: the read-out keeps its amount, the tip says why
    EXPECT_EQ(ledText(), "1.443.758.762");
    EXPECT_EQ(tipOf(readOut), "Срок 0 мес.: в плане нет месяцев, табло хранит прежнюю сумму");
}

// The percentage list's tip gives the entry shown as a bank quotes a rate: per year,
// compounded; it follows the pick, and the open list tips every entry.
TEST_F(HintTest, ThePercentageTipGivesTheChosenEntrysYearlyRate) {
    QComboBox* list = scheme->percentageBox().combo();
    const std::string head = "Процент в месяц: прибавляется к сумме каждый месяц\n";
    const auto line = [](const char* monthly, const char* yearly) {
        return std::string(monthly) + " в месяц — эффективная ставка " + yearly +
               " % годовых с учётом ежемесячной капитализации";
    };
    EXPECT_EQ(tipOf(list), head + line("45%", "8.538,1"));
    EXPECT_EQ(list->accessibleDescription(), QString()) << "a screen reader reads the tip";
    pickPercentage("20%");
    EXPECT_EQ(tipOf(list), head + line("20%", "791,6"));
    pickPercentage("75%");
    EXPECT_EQ(tipOf(list), head + line("75%", "82.400,5"));
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(list->itemData(0, Qt::ToolTipRole).toString().toStdString(), line("20%", "791,6"));
    EXPECT_EQ(list->itemData(3, Qt::ToolTipRole).toString().toStdString(), line("45%", "8.538,1"));
}

// Each number box says why it refused a key, with its own limit, and keeps the focus and
// every key that follows: typed at full speed, "1a2b3" is 123.
TEST_F(HintTest, ARefusedKeySaysWhyAtTheBoxAndCostsNoKey) {
    BonusPanel& bonus = bonusPanel();
    struct Case {
        THIEdit* box;
        const char* tooMany; // digits beyond the limit, after the box's own text
        const char* tooLarge;
    } const cases[] = {
        {&scheme->sumBox(), "21474836470", "Не больше 2.147.483.647"},
        {&scheme->termBox(), "1000000", "Не больше 100000"},
        {&bonus.bonusSumBox(), nullptr, nullptr},
        {&bonus.bonusPercentBox(), nullptr, nullptr},
    };
    QWidget* main = scheme->mainForm().widget();
    for (const Case& c : cases) {
        QLineEdit* edit = c.box->edit();
        SCOPED_TRACE(edit->accessibleName().toStdString());
        erase(edit);
        typeKeys(edit, "1a2b3");
        EXPECT_EQ(edit->text(), "123");
        EXPECT_EQ(hintShown(*c.box), "Только цифры");
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // Whole in the window, at the box, over the controls rather than under them.
        const QLabel* hint = c.box->refusalHint();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->parentWidget(), main);
        EXPECT_TRUE(main->rect().contains(hint->geometry()));
        const QRect box(edit->mapTo(main, QPoint(0, 0)), edit->size());
        EXPECT_LE(std::abs(hint->y() - box.bottom()), 4) << "right under the box";
        if (c.tooMany) {
            retype(edit, c.tooMany);
            EXPECT_EQ(hintShown(*c.box), c.tooLarge);
        }
        // The hint goes after its time.
        EXPECT_TRUE(QTest::qWaitFor([&] { return hintShown(*c.box).empty(); }, 4000));
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(QApplication::activeWindow(), main);
}

TEST_F(HintTest, ARefusedPasteSaysWhy) {
    struct Case {
        const char* clip;
        const char* said;
    } const cases[] = {
        {"12,5", "Только цифры"},
        {"2.147.483.648", "Не больше 2.147.483.647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        retype(sumEdit(), "1000");
        QApplication::clipboard()->setText(QString::fromUtf8(c.clip));
        sumEdit()->selectAll();
        QTest::keySequence(sumEdit(), QKeySequence::Paste);
        EXPECT_EQ(sumText(), "1000");
        EXPECT_EQ(hintShown(scheme->sumBox()), c.said);
    }
    // A paste the box takes says nothing.
    ASSERT_NE(scheme->sumBox().refusalHint(), nullptr);
    scheme->sumBox().refusalHint()->hide();
    QApplication::clipboard()->setText(QStringLiteral("1.000"));
    sumEdit()->selectAll();
    QTest::keySequence(sumEdit(), QKeySequence::Paste);
    EXPECT_EQ(sumText(), "1000");
    EXPECT_EQ(hintShown(scheme->sumBox()), "");
}

} // namespace
} // namespace fli::test
