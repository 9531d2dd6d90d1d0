// The calculator from the keyboard alone: the Tab ring of every window, the keys the table
// and the list keep for themselves, and the keys that end the About window.
#include "SchemeFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <functional>

namespace fli::test {
namespace {

class KeyboardTest : public SchemeTest {
protected:
    KeyboardTest() {
        type(sumEdit(), "1000"); // a filled table: 12 rows
        EXPECT_EQ(rows().size(), 12u);
    }

    // A key as the window system delivers it: to the focused control of the active window.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* active = QApplication::activeWindow();
        ASSERT_NE(active, nullptr);
        QTest::keyClick(active->windowHandle(), key, modifiers);
    }

    static std::string focusName() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->accessibleName().toStdString() : std::string("(none)");
    }

    // The names of the controls that `key` reaches, starting after the focused one, until
    // the focus is back where it started (or after `limit` presses).
    static std::vector<std::string> walk(Qt::Key key, Qt::KeyboardModifiers modifiers,
                                         std::size_t limit = 30) {
        QWidget* start = QApplication::focusWidget();
        std::vector<std::string> names;
        for (std::size_t i = 0; i < limit; ++i) {
            press(key, modifiers);
            names.push_back(focusName());
            if (QApplication::focusWidget() == start) break;
        }
        return names;
    }

    // Every stop of the main window in creation order: the table, the inputs, the currency
    // buttons as one stop (the checked one, or the first while none is), the chart, About
    // and logo buttons, and last the bonus panel's two boxes, whose panel is built after
    // every control of the main window exists.
    static std::vector<std::string> ring(const char* currencyStop) {
        return {"Таблица", "Сумма", "Срок (мес)", "Процент",          currencyStop,
                "График",  "!",     "Логотип",    "Сумма для бонуса", "Процент бонуса"};
    }

    // Waits until `window` is the active window itself (a child window counts as active
    // with its owner for QWindow).
    static bool becomesActive(const QWidget* window) {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
    }

    int tableRow() { return scheme->table().view()->currentIndex().row(); }

    // The control of the main window named `name`.
    QWidget* named(const std::string& name) {
        QWidget* main = scheme->mainForm().widget();
        for (QWidget* w : main->findChildren<QWidget*>())
            if (w->window() == main && w->accessibleName().toStdString() == name) return w;
        return nullptr;
    }

    // What the user has put in and what the window shows for it: every input, the
    // table's rows and the row its cursor is on, and the bonus sentence.
    std::vector<std::string> inputs() {
        std::vector<std::string> out = {
            sumText(),
            termEdit()->text().toStdString(),
            scheme->percentageBox().combo()->currentText().toStdString(),
            bonusPanel().bonusSumBox().edit()->text().toStdString(),
            bonusPanel().bonusPercentBox().edit()->text().toStdString(),
            bonusLine(),
            "row " + std::to_string(tableRow())};
        for (int k = 0; k < 4; ++k)
            out.push_back(scheme->currencyButton(k).radio()->isChecked() ? "checked" : "-");
        for (const std::string& r : rows())
            out.push_back(r);
        return out;
    }
};

TEST_F(KeyboardTest, TabAndShiftTabGoRoundEveryControlOnceInOrder) {
    QWidget* main = scheme->mainForm().widget();
    ASSERT_TRUE(becomesActive(main));
    for (const char* currency : {"РУБ", "EURO"}) {
        if (std::string(currency) == "EURO") clickCurrency(2);
        const std::vector<std::string> stops = ring(currency);
        scheme->table().view()->setFocus();
        std::vector<std::string> forward(stops.begin() + 1, stops.end());
        forward.push_back(stops.front());
        EXPECT_EQ(walk(Qt::Key_Tab, Qt::NoModifier), forward) << currency;
        std::vector<std::string> backward(stops.rbegin(), stops.rend());
        EXPECT_EQ(walk(Qt::Key_Backtab, Qt::ShiftModifier), backward) << currency;
    }
}

TEST_F(KeyboardTest, PageDownAndPageUpStepLikeTabOnAButton) {
    QWidget* main = scheme->mainForm().widget();
    ASSERT_TRUE(becomesActive(main));
    const std::vector<std::string> stops = ring("РУБ");
    const long n = long(stops.size());
    named("РУБ")->setFocus(); // the currency group's stop: its button focused last
    for (long at = 0; at < n; ++at) {
        const std::string& name = stops[std::size_t(at)];
        if (name != "График" && name != "!" && name != "Логотип") continue;
        QWidget* control = named(name);
        ASSERT_NE(control, nullptr) << name;
        for (auto [key, step] : {std::pair{Qt::Key_PageDown, 1L}, std::pair{Qt::Key_PageUp, -1L}}) {
            control->setFocus(Qt::OtherFocusReason);
            press(key);
            EXPECT_EQ(focusName(), stops[std::size_t((at + step + n) % n)])
                << name << (step > 0 ? ", Page Down" : ", Page Up");
        }
    }
    EXPECT_EQ(rows().size(), 12u) << "no key changed an input";
    EXPECT_EQ(sumText(), "1000");
}

// A key held at either end of a control stops there: ten presses of each key the control
// could run out of leave the focus where it is and every input, the table and the bonus
// sentence as they were.
TEST_F(KeyboardTest, AKeyHeldAtTheEndOfAControlStopsThere) {
    ASSERT_TRUE(becomesActive(scheme->mainForm().widget()));
    QAbstractItemView* table = scheme->table().view();
    QComboBox* list = scheme->percentageBox().combo();
    struct End {
        const char* name;
        std::function<void()> reach; // puts the focus at the end
        std::vector<Qt::Key> keys;
    };
    const std::vector<Qt::Key> forward = {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Right,
                                          Qt::Key_End};
    const std::vector<Qt::Key> backward = {Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Left, Qt::Key_Home};
    auto atRow = [&](int row) {
        return [&, row] {
            table->setFocus();
            table->setCurrentIndex(table->model()->index(row, 0));
        };
    };
    auto atCaret = [&](QLineEdit* edit, bool end) {
        return [edit, end] {
            edit->setFocus();
            edit->setCursorPosition(end ? int(edit->text().size()) : 0);
        };
    };
    auto atItem = [list](Qt::Key key) {
        return [list, key] {
            list->setFocus();
            press(key); // a pick, as Home and End make one
        };
    };
    auto atCurrency = [this](int k) { return [this, k] { clickCurrency(k); }; };
    QLineEdit* bonusSum = bonusPanel().bonusSumBox().edit();
    const End ends[] = {
        {"last row of the table", atRow(11), forward},
        {"first row of the table", atRow(0), backward},
        {"last percentage", atItem(Qt::Key_End), forward},
        {"first percentage", atItem(Qt::Key_Home), backward},
        {"last currency", atCurrency(3), forward},
        {"first currency", atCurrency(0), backward},
        {"end of the sum", atCaret(sumEdit(), true), forward},
        {"start of the sum", atCaret(sumEdit(), false), backward},
        {"end of the term", atCaret(termEdit(), true), forward},
        {"start of the term", atCaret(termEdit(), false), backward},
        {"end of the bonus amount", [&] { type(bonusSum, "1000"); }, forward},
        {"start of the bonus amount", atCaret(bonusSum, false), backward},
        {"end of the bonus percent", atCaret(bonusPanel().bonusPercentBox().edit(), true), forward},
        {"start of the bonus percent", atCaret(bonusPanel().bonusPercentBox().edit(), false),
         backward},
        {"empty table, going down",
         [&] {
             retype(termEdit(), "0");
             table->setFocus();
         },
         forward},
        {"empty table, going up", [&] { table->setFocus(); }, backward},
    };
    for (const End& e : ends) {
        SCOPED_TRACE(e.name);
        e.reach();
        const std::string focus = focusName();
        const std::vector<std::string> before = inputs();
        for (Qt::Key key : e.keys) {
            for (int i = 0; i < 10; ++i)
                press(key);
            EXPECT_EQ(focusName(), focus) << QTest::toString(key);
            EXPECT_EQ(inputs(), before) << QTest::toString(key);
        }
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(KeyboardTest, TableIsOneStopItsKeysMoveTheSelectedRow) {
    ASSERT_TRUE(becomesActive(scheme->mainForm().widget()));
    QAbstractItemView* view = scheme->table().view();
    view->setFocus();

    struct Step {
        Qt::Key key;
        int row;
    };
    // 12 rows, all in view: a page goes to the first or the last. The focus marks row 1
    // without selecting it; the first key moves on from there.
    const Step steps[] = {{Qt::Key_Down, 1},   {Qt::Key_Down, 2}, {Qt::Key_End, 11},
                          {Qt::Key_Up, 10},    {Qt::Key_Home, 0}, {Qt::Key_PageDown, 11},
                          {Qt::Key_PageUp, 0}, {Qt::Key_Right, 0}};
    for (const Step& s : steps) {
        press(s.key);
        EXPECT_EQ(tableRow(), s.row) << QTest::toString(s.key);
        EXPECT_EQ(focusName(), "Таблица") << QTest::toString(s.key);
        ASSERT_EQ(view->selectionModel()->selectedRows().size(), 1);
        EXPECT_EQ(view->selectionModel()->selectedRows()[0].row(), s.row);
    }
    press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "Сумма");
    view->setFocus();
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "Процент бонуса");
}

TEST_F(KeyboardTest, PercentageListKeepsItsPageKeys) {
    ASSERT_TRUE(becomesActive(scheme->mainForm().widget()));
    QComboBox* list = scheme->percentageBox().combo();
    list->setFocus();
    const std::vector<std::string> at45 = rows();
    ASSERT_EQ(at45.size(), 12u);
    press(Qt::Key_PageDown); // the next item: a pick, so a recalculation
    EXPECT_EQ(focusName(), "Процент");
    EXPECT_EQ(list->currentText(), "50%");
    EXPECT_NE(rows(), at45);
    press(Qt::Key_PageUp);
    EXPECT_EQ(list->currentText(), "45%");
    EXPECT_EQ(rows(), at45);
    EXPECT_EQ(focusName(), "Процент");
}

TEST_F(KeyboardTest, ChartWindowHasNoStopAndKeepsTheFocus) {
    QTest::mouseClick(scheme->chartButton().widget(), Qt::LeftButton);
    QWidget* chart = chartWindow().window().widget();
    ASSERT_TRUE(becomesActive(chart));
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_Tab, Qt::KeyboardModifiers{}},
          std::pair{Qt::Key_Backtab, Qt::KeyboardModifiers{Qt::ShiftModifier}},
          std::pair{Qt::Key_PageDown, Qt::KeyboardModifiers{}}}) {
        press(key, modifiers);
        EXPECT_EQ(QApplication::activeWindow(), chart);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == nullptr || focus->window() == chart) << focusName();
    }
    EXPECT_TRUE(chart->isVisible());
}

// Without a window manager's frame the keys are the only way to close the chart window;
// the main window then has the focus where it was.
TEST_F(KeyboardTest, EscapeAndCtrlWCloseTheChartWindow) {
    QWidget* main = scheme->mainForm().widget();
    QWidget* chart = chartWindow().window().widget();
    ASSERT_TRUE(becomesActive(main));
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } const keys[] = {{"Escape", Qt::Key_Escape, {}}, {"Ctrl+W", Qt::Key_W, Qt::ControlModifier}};
    for (const auto& [name, key, modifiers] : keys) {
        SCOPED_TRACE(name);
        scheme->chartButton().widget()->setFocus();
        press(Qt::Key_Space);
        ASSERT_TRUE(becomesActive(chart));
        press(key, modifiers);
        EXPECT_FALSE(chart->isVisible());
        EXPECT_TRUE(becomesActive(main));
        EXPECT_EQ(focusName(), "График");
    }
    EXPECT_TRUE(scheme->mainForm().widget()->isVisible());
    EXPECT_EQ(chartWindow().chart().points().size(), 12u) << "closing only hides it";
    EXPECT_EQ(rows().size(), 12u);
}

// Every way the user ends the About window from the keyboard.
struct AboutKey {
    const char* name;
    Qt::Key key;
    friend std::ostream& operator<<(std::ostream& os, const AboutKey& k) { return os << k.name; }
};

class AboutKeyTest : public KeyboardTest, public ::testing::WithParamInterface<AboutKey> {};

TEST_P(AboutKeyTest, ClosesTheWindowAfterTabGoesRoundItsOneStop) {
    QWidget* about = aboutWindow().window().widget();
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        EXPECT_TRUE(becomesActive(about));
        // "Закрыть" is the window's only stop, and its default button.
        EXPECT_EQ(focusName(), "Закрыть");
        press(Qt::Key_Tab);
        EXPECT_EQ(focusName(), "Закрыть");
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusName(), "Закрыть");
        EXPECT_TRUE(aboutWindow().closeButton().button()->isDefault());
        press(GetParam().key);
        // Closing ends the modal loop, which hides the window once this returns.
        if (aboutWindow().window().modalResult() == 0) {
            ADD_FAILURE() << "not closed";
            aboutWindow().window().close();
        }
    });
    QTest::mouseClick(scheme->aboutButton().widget(), Qt::LeftButton);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(becomesActive(scheme->mainForm().widget()));
    EXPECT_TRUE(runtime.dispatchLive());
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutKeyTest,
                         ::testing::Values(AboutKey{"Escape", Qt::Key_Escape},
                                           AboutKey{"Return", Qt::Key_Return},
                                           AboutKey{"KeypadEnter", Qt::Key_Enter},
                                           AboutKey{"Space", Qt::Key_Space}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace fli::test
