// A long seeded run of what a person can do with the calculator, checking after every step
// what must always hold: the table is the compound growth of the inputs it was last
// calculated from, the read-out shows its last amount, and every box holds what it may.
#include "schemes/SchemeFixture.h"
#include "support/Doubles.h"

#include "runtime/elements/THIHub.h"
#include "widgets/controls/THIButton.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

namespace fli::test {
namespace {

// The inputs of one recalculation, as the widgets showed them when it started.
struct Inputs {
    std::int64_t sum = 0;
    std::int64_t term = 0;
    double percent = 0;
    std::string label; // UTF-8
};

std::string grouped(std::int64_t v) {
    std::string digits = std::to_string(v < 0 ? -v : v);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back('.');
        out.push_back(digits[i]);
    }
    return v < 0 ? "-" + out : out;
}

// The table the inputs must give: compound monthly growth on the unrounded amount,
// shown rounded halves to even and grouped; a month beyond 2^31 - 1 ends it with a row
// that says so.
std::vector<std::string> expectedRows(const Inputs& in, bool* overflow) {
    std::vector<std::string> rows;
    double amount = double(in.sum);
    *overflow = false;
    for (std::int64_t m = 1; m <= in.term; ++m) {
        amount = (in.percent / 100 * amount) + amount;
        double shown = std::nearbyint(amount);
        if (shown > 2147483647.0) {
            *overflow = true;
            rows.push_back(std::to_string(m) + ";> 2.147.483.647;" + in.label);
            break;
        }
        rows.push_back(std::to_string(m) + ";" + grouped(std::int64_t(shown)) + ";" + in.label);
    }
    return rows;
}

bool digitsOnly(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!c.isDigit()) return false;
    return true;
}

class RandomInputTest : public SchemeTest {
protected:
    std::mt19937 rng{20111217};
    Recorder spy{runtime};      // reads the widgets' inputs at the start of every recalculation
    std::optional<Inputs> last; // the inputs of the latest recalculation
    int recalculations = 0;
    std::size_t overflowStops = 0; // checks that found a table ending in the stop row
    bool bonusChanged = false;     // the bonus boxes have been changed: the sentence is theirs
    std::size_t tooLargeLines = 0; // checks that found the sentence saying "too large"

    RandomInputTest() {
        spy.then = [this](int, TData&) {
            spy.calls.clear(); // the widgets are what it reads: a long run keeps no values
            Inputs in;
            in.sum = sumEdit()->text().toLongLong();
            in.term = termEdit()->text().toLongLong();
            in.percent = scheme->percentageBox().combo()->currentText().chopped(1).toDouble();
            static const char* labels[] = {"Руб.", "$", "€", "Грив."};
            for (int k = 0; k < 4; ++k)
                if (scheme->currencyButton(k).radio()->isChecked()) in.label = labels[k];
            last = in;
            ++recalculations;
        };
        scheme->clearHub().onEvents[2].connect(spy, 0);
    }

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    QLineEdit* anyBox() {
        switch (uniform(0, 3)) {
        case 0:
            return sumEdit();
        case 1:
            return termEdit();
        case 2:
            return bonusPanel().bonusSumBox().edit();
        default:
            return bonusPanel().bonusPercentBox().edit();
        }
    }

    // A short text a person might type: mostly digits, now and then something else.
    QString someText() {
        static const QString others = QString::fromUtf8("a -.,+eЖ%");
        QString s;
        int n = uniform(1, 3);
        for (int i = 0; i < n; ++i)
            s += uniform(0, 9) < 8 ? QChar('0' + uniform(0, 9))
                                   : others[uniform(0, others.size() - 1)];
        return s;
    }

    void step() {
        int action = uniform(0, 99);
        if (action < 30) {
            type(anyBox(), someText().toUtf8().constData());
        } else if (action < 45) {
            QLineEdit* box = anyBox();
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Backspace);
        } else if (action < 60) {
            QLineEdit* box = anyBox();
            // The term gets short numbers, so that the run stays quick.
            retype(box, someText().toUtf8().constData());
        } else if (action < 66) {
            erase(anyBox());
        } else if (action < 72) {
            QApplication::clipboard()->setText(someText());
            QLineEdit* box = anyBox();
            box->setFocus();
            if (uniform(0, 1)) box->selectAll();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else if (action < 82) {
            static const char* items[] = {"20%", "30%", "40%", "45%", "50%",
                                          "55%", "60%", "65%", "70%", "75%"};
            pickPercentage(items[uniform(0, 9)]);
        } else if (action < 92) {
            clickCurrency(uniform(0, 3));
        } else if (action < 96) {
            QWidget* chart = chartWindow().window().widget();
            if (chart->isVisible() && uniform(0, 1))
                chart->close();
            else
                QTest::mouseClick(scheme->chartButton().widget(), Qt::LeftButton);
        } else {
            QTimer::singleShot(0, [this] {
                if (uniform(0, 1))
                    QTest::mouseClick(aboutWindow().closeButton().widget(), Qt::LeftButton);
                else
                    aboutWindow().window().widget()->close();
            });
            QTest::mouseClick(scheme->aboutButton().widget(), Qt::LeftButton);
        }
        // Keep terms short: the checks below recompute the whole table after each step.
        if (termEdit()->text().toLongLong() > 400) retype(termEdit(), "3");
    }

    void check(int stepNo) {
        ASSERT_TRUE(digitsOnly(sumEdit()->text())) << "step " << stepNo;
        ASSERT_LE(sumEdit()->text().toLongLong(), 2147483647) << "step " << stepNo;
        ASSERT_TRUE(digitsOnly(termEdit()->text())) << "step " << stepNo;
        ASSERT_LE(termEdit()->text().toLongLong(), 100000) << "step " << stepNo;
        ASSERT_TRUE(scheme->mainForm().widget()->isEnabled()) << "step " << stepNo;
        ASSERT_FALSE(aboutWindow().window().widget()->isVisible()) << "step " << stepNo;
        if (!last) {
            ASSERT_EQ(scheme->table().rowCount(), 0) << "step " << stepNo;
            return;
        }
        bool overflow = false;
        std::vector<std::string> expected = expectedRows(*last, &overflow);
        ASSERT_EQ(rows(), expected) << "step " << stepNo;
        // The read-out and the chart end on the last amount that fits.
        const std::size_t amounts = expected.size() - (overflow ? 1 : 0);
        if (amounts > 0) {
            const std::string& lastRow = expected[amounts - 1];
            auto a = lastRow.find(';'), b = lastRow.rfind(';');
            ASSERT_EQ(ledText(), lastRow.substr(a + 1, b - a - 1)) << "step " << stepNo;
        }
        // With no amount that fits, the read-out shows its overflow sign.
        if (!expected.empty()) {
            ASSERT_EQ(led().showsOverflow(), amounts == 0) << "step " << stepNo;
        }
        ASSERT_EQ(chartWindow().chart().points().size(), amounts) << "step " << stepNo;
        if (overflow) ++overflowStops;
        ASSERT_NO_FATAL_FAILURE(checkBonus(stepNo));
    }

    // The bonus boxes hold digits, and the sentence tells what they give: the bonus on
    // their amount, or the words for a bonus or total that no sum can hold.
    void checkBonus(int stepNo) {
        const QString amount = bonusPanel().bonusSumBox().edit()->text();
        const QString percent = bonusPanel().bonusPercentBox().edit()->text();
        ASSERT_TRUE(amount.isEmpty() || digitsOnly(amount)) << "step " << stepNo;
        ASSERT_TRUE(percent.isEmpty() || digitsOnly(percent)) << "step " << stepNo;
        if (!bonusChanged) return;
        const double s = std::strtod(amount.toLatin1().constData(), nullptr);
        const double p = std::strtod(percent.toLatin1().constData(), nullptr);
        const double bonus = std::nearbyint(s * p / 100);
        if (bonus > 2147483647.0 || s + bonus > 2147483647.0) {
            ASSERT_EQ(bonusLine(), "Итог слишком велик") << "step " << stepNo;
            ++tooLargeLines;
            return;
        }
        static const char* labels[] = {"Руб.", "$", "€", "Грив."};
        std::string label;
        for (int k = 0; k < 4; ++k)
            if (scheme->currencyButton(k).radio()->isChecked()) label = labels[k];
        ASSERT_EQ(bonusLine(), "Бонус на " + grouped(std::int64_t(bonus)) + " " + label)
            << "step " << stepNo;
    }

    QString bonusTexts() {
        return bonusPanel().bonusSumBox().edit()->text() + QLatin1Char('/') +
               bonusPanel().bonusPercentBox().edit()->text();
    }
};

TEST_F(RandomInputTest, NothingIsLostWhateverAPersonDoes) {
    int steps = 20000;
    if (qEnvironmentVariableIsSet("FLI_RANDOM_STEPS"))
        steps = qEnvironmentVariableIntValue("FLI_RANDOM_STEPS");

    for (int i = 0; i < steps; ++i) {
        const QString bonusBefore = bonusTexts();
        step();
        if (bonusTexts() != bonusBefore) bonusChanged = true;
        ASSERT_NO_FATAL_FAILURE(check(i));
        // Neither the overflow stop nor a bonus too large opens a window.
        ASSERT_TRUE(boxes.empty()) << "step " << i << ": " << boxes.front().text;
    }
    std::printf("%d steps, %d recalculations, %zu overflow stops, %zu too-large bonuses\n", steps,
                recalculations, overflowStops, tooLargeLines);
    EXPECT_GT(overflowStops, 0u) << "the run reaches the stop";
    EXPECT_GT(tooLargeLines, 0u) << "the run reaches a bonus too large";
    EXPECT_GT(recalculations, steps / 4);
}

TEST_F(RandomInputTest, ClosingWithTheChartAndAboutWindowsOpenLeavesNothingBehind) {
    type(sumEdit(), "1000");
    QTest::mouseClick(scheme->chartButton().widget(), Qt::LeftButton);
    QTimer::singleShot(0, [this] {
        EXPECT_TRUE(aboutWindow().window().widget()->isVisible());
        scheme->mainForm().widget()->close(); // the user closes the main window
    });
    QTest::mouseClick(scheme->aboutButton().widget(), Qt::LeftButton);
    EXPECT_TRUE(scheme->mainForm().closed());
    EXPECT_FALSE(runtime.dispatchLive());
    scheme.reset();
    QApplication::processEvents();
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

} // namespace
} // namespace fli::test
