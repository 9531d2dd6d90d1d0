// The manual on F1: one window from the main and the chart window, its list of keys read
// from the keys the program really has, and the keys that close it.
#include "SchemeFixture.h"

#include "widgets/forms/THIHelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QSet>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

#include <map>

namespace fli::test {
namespace {

class HelpTest : public SchemeTest {
protected:
    THIHelpWindow& help() { return scheme->helpWindow(); }
    QWidget* helpWindow() { return help().widget(); }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* active = QApplication::activeWindow();
        ASSERT_NE(active, nullptr);
        QTest::keyClick(active->windowHandle(), key, modifiers);
    }
    static bool becomesActive(const QWidget* window) {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
    }
    static int windowsTitled(const QString& title) {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->isVisible() && w->windowTitle() == title;
        return n;
    }

    // The rows of the first table in the help's page, each cell's text.
    std::vector<std::vector<std::string>> shortcutRows() {
        std::vector<std::vector<std::string>> rows;
        QTextDocument* doc = help().browser()->document();
        for (QTextFrame* frame : doc->rootFrame()->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (!table) continue;
            for (int r = 1; r < table->rows(); ++r) { // the first row is the heading
                std::vector<std::string>& row = rows.emplace_back();
                for (int c = 0; c < table->columns(); ++c) {
                    QTextTableCell cell = table->cellAt(r, c);
                    QTextCursor text(cell.firstCursorPosition());
                    text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    // A cell that keeps its keys on one line joins them with no-break
                    // spaces.
                    row.push_back(
                        text.selectedText().replace(QChar(0xA0), QLatin1Char(' ')).toStdString());
                }
            }
            break;
        }
        return rows;
    }
};

TEST_F(HelpTest, F1OpensOneHelpWindowFromTheMainAndTheChartWindow) {
    QWidget* main = scheme->mainForm().widget();
    ASSERT_TRUE(becomesActive(main));
    EXPECT_EQ(helpWindow(), nullptr) << "nothing is built before it is asked for";
    const QString title = QString::fromUtf8("Справка — Калькулятор ФЛИ-2011");

    sumEdit()->setFocus();
    press(Qt::Key_F1);
    ASSERT_NE(helpWindow(), nullptr);
    EXPECT_TRUE(becomesActive(helpWindow()));
    EXPECT_EQ(helpWindow()->windowTitle(), title);
    EXPECT_EQ(helpWindow()->accessibleName(), title);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "not modal";
    EXPECT_EQ(sumText(), "") << "F1 typed nothing";

    // A second F1 from the main window brings the same window to the front.
    QWidget* first = helpWindow();
    main->activateWindow();
    ASSERT_TRUE(becomesActive(main));
    press(Qt::Key_F1);
    EXPECT_TRUE(becomesActive(first));
    EXPECT_EQ(helpWindow(), first);
    EXPECT_EQ(windowsTitled(title), 1);
    press(Qt::Key_F1); // in the help window itself
    EXPECT_EQ(QApplication::activeWindow(), first);
    EXPECT_EQ(windowsTitled(title), 1);

    // From the chart window, and from its menu and the table's.
    press(Qt::Key_Escape);
    QTest::mouseClick(scheme->chartButton().widget(), Qt::LeftButton);
    QWidget* chart = chartWindow().window().widget();
    ASSERT_TRUE(becomesActive(chart));
    press(Qt::Key_F1);
    EXPECT_TRUE(becomesActive(first));
    EXPECT_EQ(windowsTitled(title), 1);
    for (QMenu* menu : {scheme->table().contextMenu(), chartWindow().chart().contextMenu()}) {
        press(Qt::Key_Escape);
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QString::fromUtf8("Справка")) item = a;
        ASSERT_NE(item, nullptr) << menu->accessibleName().toStdString();
        EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F1));
        EXPECT_TRUE(item->isShortcutVisibleInContextMenu());
        EXPECT_EQ(menu->actions().back(), item) << "last in the menu";
        item->trigger();
        EXPECT_TRUE(helpWindow()->isVisible());
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(HelpTest, EscapeAndCtrlWCloseItAndTheFocusGoesBack) {
    QWidget* main = scheme->mainForm().widget();
    ASSERT_TRUE(becomesActive(main));
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_Escape, Qt::KeyboardModifiers{}},
          std::pair{Qt::Key_W, Qt::KeyboardModifiers{Qt::ControlModifier}}}) {
        termEdit()->setFocus();
        press(Qt::Key_F1);
        ASSERT_TRUE(becomesActive(helpWindow()));
        press(key, modifiers);
        EXPECT_FALSE(helpWindow()->isVisible()) << QTest::toString(key);
        EXPECT_TRUE(becomesActive(main)) << QTest::toString(key);
        EXPECT_EQ(QApplication::focusWidget(), termEdit()) << QTest::toString(key);
    }
    EXPECT_EQ(termEdit()->text(), "12");
}

TEST_F(HelpTest, TabReachesItsLinksAndALinkGoesToItsPart) {
    press(Qt::Key_F1);
    ASSERT_TRUE(becomesActive(helpWindow()));
    QTextBrowser* browser = help().browser();
    EXPECT_EQ(QApplication::focusWidget(), browser);
    press(Qt::Key_Tab);
    EXPECT_EQ(browser->textCursor().selectedText(), QString::fromUtf8("Что вводить"));
    press(Qt::Key_Tab);
    EXPECT_EQ(browser->textCursor().selectedText(), QString::fromUtf8("Как считается месяц"));
    browser->resize(browser->width(), 200); // the parts below are out of view
    const int before = browser->verticalScrollBar()->value();
    press(Qt::Key_Return);
    EXPECT_GT(browser->verticalScrollBar()->value(), before);
    EXPECT_TRUE(helpWindow()->isVisible());
}

// The manual says what the percentage is and how a month is computed, in the figures the
// calculator itself gives.
TEST_F(HelpTest, TheManualNamesTheMonthlyPercentageAndItsExampleIsTheCalculators) {
    press(Qt::Key_F1);
    const QString page = help().browser()->toPlainText();
    EXPECT_TRUE(page.contains(QString::fromUtf8("процент в месяц")));
    EXPECT_TRUE(page.contains(QString::fromUtf8("1.450, 2.102, 3.049")));
    EXPECT_TRUE(page.contains(QString::fromUtf8("2.147.483.647")));
    EXPECT_TRUE(page.contains(QString::fromUtf8("100000")));
    EXPECT_TRUE(page.contains(QString::fromUtf8("fli-formula --help")));
    press(Qt::Key_Escape);
    retype(termEdit(), "3");
    type(sumEdit(), "1000");
    EXPECT_EQ(rows(), (std::vector<std::string>{"1;1.450;", "2;2.102;", "3;3.049;"}));
}

// The yearly rates are the percentage list's own: one row per entry, in the list's order,
// each with its effective yearly rate as the tip gives it.
TEST_F(HelpTest, ItsYearlyRateTableHasEveryEntryOfThePercentageList) {
    press(Qt::Key_F1);
    ASSERT_TRUE(becomesActive(helpWindow()));
    QTextTable* rates = nullptr; // the page's last table; the key table comes first
    for (QTextFrame* frame : help().browser()->document()->rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) rates = table;
    ASSERT_NE(rates, nullptr);
    ASSERT_EQ(rates->columns(), 2);
    const auto cell = [rates](int r, int c) {
        QTextTableCell at = rates->cellAt(r, c);
        QTextCursor text(at.firstCursorPosition());
        text.setPosition(at.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        // A cell that keeps its figure on one line joins it with no-break spaces.
        return text.selectedText().replace(QChar(0xA0), QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(cell(0, 0), "Процент в месяц");
    EXPECT_EQ(cell(0, 1), "Эффективная ставка в год");
    const QComboBox* list = scheme->percentageBox().combo();
    ASSERT_EQ(rates->rows(), list->count() + 1);
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(cell(i + 1, 0), list->itemText(i).toStdString());
    EXPECT_EQ(cell(1, 1), "791,6 %");
    EXPECT_EQ(cell(4, 1), "8.538,1 %");
    EXPECT_EQ(cell(10, 1), "82.400,5 %");
    EXPECT_TRUE(help().browser()->toPlainText().contains(QString::fromUtf8("сложные проценты")));
}

// The list of keys is the program's own: every action that carries a shortcut, in any of
// the program's windows or menus, has its line, and there is no other line.
TEST_F(HelpTest, ItsKeyTableIsExactlyTheShortcutsTheActionsCarry) {
    QTest::mouseClick(scheme->chartButton().widget(), Qt::LeftButton);
    scheme->mainForm().widget()->activateWindow();
    press(Qt::Key_F1);
    ASSERT_TRUE(becomesActive(helpWindow()));

    // Qt's X11 bindings give Copy the Sun keyboards' F16 beside Ctrl+C and Ctrl+Insert; a
    // person's keyboard ends at F12, and so does the table.
    auto onAKeyboard = [](const QKeySequence& k) {
        return k[0].key() < Qt::Key_F13 || k[0].key() > Qt::Key_F35;
    };
    std::set<std::pair<std::string, std::string>> carried;
    for (QWidget* w : QApplication::allWidgets())
        for (QAction* a : w->actions()) {
            QStringList keys;
            for (const QKeySequence& k : a->shortcuts())
                if (onAKeyboard(k)) keys << k.toString(QKeySequence::NativeText);
            if (keys.isEmpty()) continue;
            QString text = a->text();
            text.remove(QChar(u'…'));
            carried.insert({keys.join(", ").toStdString(), text.toStdString()});
        }
    std::set<std::pair<std::string, std::string>> listed;
    const auto table = shortcutRows();
    for (const auto& row : table) {
        ASSERT_EQ(row.size(), 3u);
        EXPECT_NE(row[2], "") << row[0];
        listed.insert({row[0], row[1]});
    }
    EXPECT_EQ(listed, carried);
    EXPECT_EQ(listed.size(), table.size()) << "one line per key and action";
    // The ones the issue names, by their keys.
    for (const char* keys : {"Ctrl+C", "Ctrl+Shift+C", "Ctrl+S", "Ctrl+P", "Ctrl+Shift+S",
                             "Shift+F10", "Menu", "F1", "Esc", "Ctrl+W"}) {
        bool found = false;
        for (const auto& row : table)
            found = found ||
                    QString::fromStdString(row[0]).split(", ").contains(QString::fromUtf8(keys));
        EXPECT_TRUE(found) << keys;
    }
}

// A key that works in several windows names each of them, once, as a person calls them.
TEST_F(HelpTest, TheSharedKeysNameEveryWindowTheyWorkInOnce) {
    QTest::mouseClick(scheme->chartButton().widget(), Qt::LeftButton);
    scheme->mainForm().widget()->activateWindow();
    press(Qt::Key_F1);
    ASSERT_TRUE(becomesActive(helpWindow()));
    std::map<std::string, std::string> where; // "keys|action" -> the third cell
    for (const auto& row : shortcutRows()) {
        ASSERT_EQ(row.size(), 3u);
        where[row[0] + "|" + row[1]] = row[2];
    }
    EXPECT_EQ(where["Esc, Ctrl+W|Закрыть окно"], "окно графика, справка");
    EXPECT_EQ(where["F1|Справка"], "главное окно, окно графика, справка");
    EXPECT_EQ(where["Ctrl+S|Сохранить таблицу"], "главное окно");
}

} // namespace
} // namespace fli::test
