// The help window: where it opens (beside the calculator where the screen has room,
// counted by the windows' frames, and whole on the screen at every scale) and how its table
// of keys names the windows.
#include "FormsFixture.h"
#include "widgets/forms/THIHelpWindow.h"

#include <QAction>

namespace fli::test {
namespace {

TEST(HelpWindowPlace, BesideTheCalculatorByTheFramesElseOverItAndWholeOnTheScreen) {
    // The help's wished client size and the calculator's, in logical pixels. A window
    // manager's frame keeps its device pixels: a 4-pixel border and a 23-pixel title at
    // scale 1 are a 2-pixel border and a 10-pixel title at scale 2.
    const QSize help(560, 520);
    const QMargins one(4, 23, 4, 4), two(2, 10, 2, 2);
    const QSize calculator = QSize(347, 370).grownBy(one);    // 355 x 397
    const QSize calculatorTwo = QSize(347, 370).grownBy(two); // 351 x 382
    const QRect screen(0, 0, 1280, 900), screenTwo(0, 0, 640, 450), wideTwo(0, 0, 1280, 720);
    struct Case {
        const char* name;
        QRect owner;
        QMargins frame;
        QRect area;
        QRect client; // where the help's client area goes
    } const cases[] = {
        // Scale 1: the help's frame is 568 x 547.
        {"room on the right", {{100, 200}, calculator}, one, screen, {459, 148, 560, 520}},
        {"exactly room on the right: the frames touch the screen's edge",
         {{357, 200}, calculator},
         one,
         screen,
         {716, 148, 560, 520}},
        // The client area alone (560) would fit on the right, the frame does not.
        {"four pixels short on the right, none on the left: over the middle",
         {{361, 200}, calculator},
         one,
         screen,
         {259, 148, 560, 520}},
        {"room on the left only", {{600, 200}, calculator}, one, screen, {36, 148, 560, 520}},
        {"exactly room on the left", {{568, 200}, calculator}, one, screen, {4, 148, 560, 520}},
        {"room on neither side, below a panel: centred, moved down onto the screen",
         {{400, 30}, calculator},
         one,
         {0, 27, 1280, 873},
         {298, 50, 560, 520}},
        // Scale 2 on the same screen: 640 x 450, less than the help's frame is tall.
        {"scale 2, room on neither side: smaller, centred, whole on the screen",
         {{144, 35}, calculatorTwo},
         two,
         screenTwo,
         {40, 10, 560, 438}},
        // Scale 2 on a 2560 x 1440 screen: the frame is 564 x 532.
        {"scale 2, room on the right",
         {{100, 100}, calculatorTwo},
         two,
         wideTwo,
         {453, 35, 560, 520}},
        {"scale 2, room on the left only",
         {{800, 100}, calculatorTwo},
         two,
         wideTwo,
         {238, 35, 560, 520}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect client = helpWindowPlace(c.owner, help, c.frame, c.area);
        EXPECT_EQ(client, c.client);
        const QRect frame = client.marginsAdded(c.frame);
        EXPECT_TRUE(c.area.contains(frame)) << "whole on the screen";
        const bool beside =
            frame.left() == c.owner.right() + 1 || frame.right() == c.owner.left() - 1;
        EXPECT_EQ(beside, !frame.intersects(c.owner)) << "beside and touching, or over it";
    }
}

// A key that works in several windows is one line that names each of them once, by the
// name the scheme gives it (else its title); keys no keyboard has are left out.
TEST_F(FormsTest, TheKeyTableNamesEveryWindowOfAKeyOnceAndOnlyKeysAKeyboardHas) {
    auto main = makeMain();
    main->placeName = utf8ToCp1251("главное окно");
    auto chart = makeChild(*main, THIMainForm::BorderStyle::Sizeable, "Chart");
    chart->placeName = utf8ToCp1251("окно графика");
    auto about = makeChild(*main, THIMainForm::BorderStyle::Fixed, "About...");
    THIHelpWindow help(runtime);
    help.caption = utf8ToCp1251("Справка — Калькулятор");
    help.placeName = utf8ToCp1251("справка");
    help.init(main.get());

    auto add = [](THIMainForm& window, const char* text, QList<QKeySequence> keys) {
        auto* action = new QAction(QString::fromUtf8(text), window.widget());
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        window.widget()->addAction(action);
    };
    add(*main, "Копировать",
        {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert),
         QKeySequence(Qt::Key_F16)});
    add(*main, "Вырезать", {QKeySequence(Qt::Key_F20)});
    for (THIMainForm* window : {main.get(), chart.get(), about.get()})
        add(*window, "Справка", {QKeySequence(Qt::Key_F1)});
    for (THIMainForm* window : {chart.get(), about.get()})
        add(*window, "Закрыть окно",
            {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    main->run();
    help.show(); // the help's own keys: F1, and Escape and Ctrl+W to close it

    using Line = THIHelpWindow::Shortcut;
    EXPECT_EQ(help.shortcuts(),
              (std::vector<Line>{
                  {"Ctrl+C, Ctrl+Ins", QString::fromUtf8("Копировать"),
                   QString::fromUtf8("главное окно")},
                  {"F1", QString::fromUtf8("Справка"),
                   QString::fromUtf8("главное окно, окно графика, About..., справка")},
                  {"Esc, Ctrl+W", QString::fromUtf8("Закрыть окно"),
                   QString::fromUtf8("окно графика, About..., справка")},
              }));
    help.close();
}

} // namespace
} // namespace fli::test
