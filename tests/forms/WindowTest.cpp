// Window elements through real widgets: settings, start-up, modal show, visibility, close.
#include "FormsFixture.h"

#include "widgets/core/QtText.h"
#include "widgets/forms/Resources.h"
#include "widgets/forms/THIPanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace fli::test {
namespace {

// The offscreen platform's screen is 800 x 800 and gives every window a frame of 2 pixels
// on each side, reported once the window is on the screen.
constexpr int kFrame = 2;

TEST_F(FormsTest, MainWindowHasItsSettingsAndStaysHiddenUntilRun) {
    auto main = makeMain();
    QWidget* w = main->widget();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isWindow());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Главное окно"));
    EXPECT_EQ(w->accessibleName(), w->windowTitle());
    // The client area is the whole widget, and the frame cannot resize it.
    EXPECT_EQ(w->size(), QSize(347, 370));
    EXPECT_EQ(w->minimumSize(), QSize(347, 370));
    EXPECT_EQ(w->maximumSize(), QSize(347, 370));
    EXPECT_EQ(main->clientWidget(), w);
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    // No frame is known before the first show: centred by the client size for now,
    // (800 - 347) / 2 and (800 - 370) / 2.
    EXPECT_EQ(w->pos(), QPoint(226, 215));
    EXPECT_EQ(w->palette().color(QPalette::Window), toQColor(clBtnFace));
    EXPECT_EQ(w->font().pixelSize(), 11); // 8 points at 96 dots per inch
    EXPECT_FALSE(w->windowIcon().isNull());
    EXPECT_TRUE(main->isMainWindow());
}

struct BorderCase {
    const char* name;
    THIMainForm::BorderStyle borderStyle;
    bool resizable;
    bool minMax;
    Qt::WindowType type;
    friend std::ostream& operator<<(std::ostream& os, const BorderCase& c) { return os << c.name; }
};

class BorderStyleTest : public FormsTest, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(BorderStyleTest, FrameKindGivesSizeAndBoxes) {
    const BorderCase& c = GetParam();
    auto main = makeMain();
    auto child = makeChild(*main, c.borderStyle);
    QWidget* w = child->widget();
    EXPECT_EQ(w->size(), QSize(319, 209));
    EXPECT_EQ(w->minimumSize() == w->maximumSize(), !c.resizable);
    EXPECT_EQ(bool(w->windowFlags() & Qt::WindowMinimizeButtonHint), c.minMax);
    EXPECT_EQ(bool(w->windowFlags() & Qt::WindowMaximizeButtonHint), c.minMax);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w->windowType(), c.type);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, BorderStyleTest,
    ::testing::Values(BorderCase{"FixedLikeTheMainWindow", THIMainForm::BorderStyle::Fixed, false,
                                 false, Qt::Window},
                      BorderCase{"SizeableLikeTheChart", THIMainForm::BorderStyle::Sizeable, true,
                                 true, Qt::Window},
                      BorderCase{"ToolWindowLikeAbout", THIMainForm::BorderStyle::ToolWindow, false,
                                 false, Qt::Tool}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormsTest, ChildWindowIsOwnedCentredAndTakesTheOwnersIcon) {
    auto main = makeMain();
    auto child = makeChild(*main, THIMainForm::BorderStyle::Sizeable);
    QWidget* w = child->widget();
    EXPECT_FALSE(child->isMainWindow());
    EXPECT_EQ(child->owner(), main.get());
    EXPECT_EQ(w->parentWidget(), main->widget());
    EXPECT_EQ(w->pos(), QPoint(240, 295)); // (800 - 319) / 2, (800 - 209) / 2 until shown
    // "ASMA" is not among the program's icons: the owner's icon stands in.
    EXPECT_TRUE(loadIcon("ASMA").isNull());
    EXPECT_EQ(w->windowIcon().cacheKey(), main->widget()->windowIcon().cacheKey());
}

// Centred in the screen's available area, the screen without the desktop's panels; a
// window larger than the area keeps its title bar on the screen.
TEST(CentredPlace, InTheAvailableAreaWithTheTitleBarAlwaysOnTheScreen) {
    struct Case {
        const char* name;
        QSize outer;
        QRect area;
        QPoint at;
    } const cases[] = {
        {"the offscreen screen", {351, 374}, {0, 0, 800, 800}, {224, 213}},
        {"under a panel at the top", {355, 397}, {0, 27, 1280, 873}, {462, 265}},
        {"beside a panel on the left", {355, 397}, {48, 0, 1232, 900}, {486, 251}},
        {"exactly as tall as the area", {351, 436}, {0, 14, 640, 436}, {144, 14}},
        {"at scale 3 on 1280 x 900: taller than the area", {353, 385}, {0, 0, 426, 300}, {36, 0}},
        {"larger than the area both ways", {700, 500}, {10, 20, 426, 300}, {10, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centredPlace(c.outer, c.area), c.at) << c.name;
}

// Centred by the outer size: the client size and the frame, which the platform reports only
// once the window is on the screen. The frame's top-left corner is the window's place.
struct CentringCase {
    const char* name;
    bool child;
    THIMainForm::BorderStyle borderStyle;
    QSize client;
    QPoint frameTopLeft; // ((800 - client - 2 * frame) / 2, ...), halved towards zero
    friend std::ostream& operator<<(std::ostream& os, const CentringCase& c) {
        return os << c.name;
    }
};

class CentringTest : public FormsTest, public ::testing::WithParamInterface<CentringCase> {};

TEST_P(CentringTest, ByTheOuterSizeBeforeTheFirstPaintAndNeverAgain) {
    const CentringCase& c = GetParam();
    auto main = makeMain();
    auto form = std::make_unique<THIMainForm>(runtime);
    form->clientWidth = c.client.width();
    form->clientHeight = c.client.height();
    form->borderStyle = c.borderStyle;
    form->init(c.child ? main.get() : nullptr);
    QWidget* w = form->widget();

    struct FirstPaint : QObject {
        QRect frame;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint && frame.isNull())
                frame = static_cast<QWidget*>(o)->frameGeometry();
            return false;
        }
    } firstPaint;
    w->installEventFilter(&firstPaint);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QRect frame(c.frameTopLeft, c.client + QSize(2 * kFrame, 2 * kFrame));
    EXPECT_EQ(w->frameGeometry(), frame);
    EXPECT_EQ(w->geometry(), QRect(c.frameTopLeft + QPoint(kFrame, kFrame), c.client));
    QTest::qWait(20);
    EXPECT_EQ(firstPaint.frame, frame);

    // Resized, moved, hidden and shown again: it stays where it was put.
    if (c.borderStyle == THIMainForm::BorderStyle::Sizeable) {
        w->resize(c.client + QSize(60, 40));
        EXPECT_EQ(w->frameGeometry().topLeft(), c.frameTopLeft);
    }
    w->move(30, 40);
    w->hide();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(30, 40));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CentringTest,
    ::testing::Values(
        CentringCase{"MainWindow", false, THIMainForm::BorderStyle::Fixed, {347, 370}, {224, 213}},
        CentringCase{"ToolWindowLikeAbout",
                     true,
                     THIMainForm::BorderStyle::ToolWindow,
                     {319, 209},
                     {238, 293}},
        CentringCase{"SizeableLikeTheChart",
                     true,
                     THIMainForm::BorderStyle::Sizeable,
                     {442, 258},
                     {177, 269}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormsTest, StartupHandlersWaitForTheRunStep) {
    auto main = makeMain();
    auto child = makeChild(*main, THIMainForm::BorderStyle::Sizeable);
    Recorder created(runtime);
    main->onCreate.connect(created, 1);
    child->onCreate.connect(created, 2);

    // Built, but nothing happens before the run step.
    EXPECT_FALSE(runtime.dispatchLive());
    EXPECT_EQ(runtime.pendingStartupHandlers(), 2u);
    EXPECT_TRUE(created.calls.empty());

    main->run();
    EXPECT_TRUE(runtime.dispatchLive());
    EXPECT_TRUE(runtime.startupComplete());
    EXPECT_EQ(runtime.mainWindow(), main.get());
    EXPECT_EQ(created.inputs(), (std::vector<int>{1, 2})); // construction order
    EXPECT_TRUE(main->widget()->isVisible());
    EXPECT_FALSE(child->widget()->isVisible()); // visible setting off

    // A window built once the program runs waits for whoever builds it to run the handlers.
    auto late = makeChild(*main, THIMainForm::BorderStyle::ToolWindow);
    late->onCreate.connect(created, 3);
    EXPECT_EQ(runtime.pendingStartupHandlers(), 1u);
    runtime.runStartupHandlers();
    EXPECT_EQ(created.calls.back().input, 3);
}

TEST_F(FormsTest, HandlerOfAWindowFreedBeforeTheRunDoesNothing) {
    auto main = makeMain();
    auto child = makeChild(*main, THIMainForm::BorderStyle::Sizeable);
    child.reset();
    main->run(); // would touch the freed window if the handler held on to it
    EXPECT_TRUE(main->widget()->isVisible());
}

// The two ways a user ends a modal window: its close box and a button on its close input.
struct ModalCloser {
    const char* name;
    std::function<void(THIMainForm&)> close;
    friend std::ostream& operator<<(std::ostream& os, const ModalCloser& c) { return os << c.name; }
};

class ModalShowTest : public FormsTest, public ::testing::WithParamInterface<ModalCloser> {};

// A click as the window system delivers it: at the button's centre in its window.
void clickThroughWindow(QPushButton* b) {
    QWidget* window = b->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      b->mapTo(window, b->rect().center()));
}

TEST_P(ModalShowTest, OwnerAndItsWindowsTakeNoInputUntilTheModalWindowCloses) {
    auto main = makeMain();
    auto chart = makeChild(*main, THIMainForm::BorderStyle::Sizeable, "Chart");
    auto about = makeChild(*main, THIMainForm::BorderStyle::ToolWindow, "About");
    int clicks = 0;
    auto* mainButton = new QPushButton("main", main->widget());
    auto* chartButton = new QPushButton("chart", chart->widget());
    for (QPushButton* b : {mainButton, chartButton})
        QObject::connect(b, &QPushButton::clicked, [&] { ++clicks; });
    main->run();
    chart->setShown(true); // another window of the owner, open beside it
    ASSERT_TRUE(becomesActive(chart->widget()));

    bool checked = false;
    const int result = showModalWith(*about, [&] {
        EXPECT_TRUE(about->isModal());
        EXPECT_TRUE(about->widget()->isVisible());
        EXPECT_TRUE(becomesActive(about->widget()));
        // Blocked, not disabled: their controls keep their look.
        EXPECT_TRUE(main->widget()->isEnabled());
        EXPECT_TRUE(chart->widget()->isEnabled());
        clickThroughWindow(mainButton);
        clickThroughWindow(chartButton);
        mainButton->setFocus();
        QTest::keyClick(main->widget()->windowHandle(), Qt::Key_Space);
        EXPECT_EQ(clicks, 0);
        checked = true;
        GetParam().close(*about);
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(about->isModal());
    EXPECT_FALSE(about->widget()->isVisible());
    EXPECT_TRUE(chart->widget()->isVisible());
    clickThroughWindow(mainButton);
    clickThroughWindow(chartButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(becomesActive(main->widget()));
    // Hidden, not destroyed: the same window shows again, where the user left it.
    about->widget()->move(40, 50);
    const QPoint moved = about->widget()->pos();
    bool again = false;
    showModalWith(*about, [&] {
        again = true;
        EXPECT_EQ(about->widget()->pos(), moved);
        about->close();
    });
    EXPECT_TRUE(again);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ModalShowTest,
    ::testing::Values(ModalCloser{"CloseBox", [](THIMainForm& f) { f.widget()->close(); }},
                      ModalCloser{"CloseInput",
                                  [](THIMainForm& f) {
                                      TData none;
                                      sendTo(f, THIMainForm::EventInput::doClose, none);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormsTest, ClosingTheMainWindowEndsAnOpenModalShow) {
    auto main = makeMain();
    auto about = makeChild(*main, THIMainForm::BorderStyle::ToolWindow);
    main->run();
    const int result = showModalWith(*about, [&] { main->close(); });
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(main->closed());
    EXPECT_FALSE(about->widget()->isVisible());
    EXPECT_FALSE(main->widget()->isVisible());
    EXPECT_FALSE(runtime.dispatchLive());
}

TEST_F(FormsTest, VisibilityInputShowsForAnythingButIntegerZero) {
    auto main = makeMain();
    auto chart = makeChild(*main, THIMainForm::BorderStyle::Sizeable);
    main->run();
    ASSERT_TRUE(becomesActive(main->widget()));
    QWidget* w = chart->widget();

    struct Row {
        const char* name;
        TData value;
        bool shown;
    };
    const Row rows[] = {
        {"null shows (the chart button's click)", TData::null(), true},
        {"integer zero hides", TData::integer(0), false},
        {"integer one shows", TData::integer(1), true},
        {"integer zero again hides", TData::integer(0), false},
        {"text \"0\" is not an integer: shows", TData::string("0"), true},
        {"real zero is not an integer: shows", TData::real(0.0), true},
    };
    for (const Row& row : rows) {
        TData value = row.value;
        sendTo(*chart, THIMainForm::EventInput::doVisible, value);
        EXPECT_EQ(w->isVisible(), row.shown) << row.name;
        if (row.shown) {
            // Brought to the front; hiding gives the focus back to the remembered window.
            EXPECT_TRUE(becomesActive(w)) << row.name;
        } else {
            EXPECT_TRUE(becomesActive(main->widget())) << row.name;
        }
    }
}

TEST_F(FormsTest, CloseBoxHidesAChildWindowAndKeepsIt) {
    auto main = makeMain();
    auto chart = makeChild(*main, THIMainForm::BorderStyle::Sizeable);
    main->run();
    chart->setShown(true);
    QPointer<QWidget> w = chart->widget();
    EXPECT_FALSE(w->close()); // the close box: refused as a close, done as a hide
    EXPECT_FALSE(w->isVisible());
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(chart->modalResult(), 0); // not the modal one
    EXPECT_TRUE(runtime.dispatchLive());
    EXPECT_TRUE(main->widget()->isVisible());
    chart->setShown(true);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(FormsTest, CloseQueryIsAskedOnlyByTheCloseBox) {
    auto main = makeMain();
    auto chart = makeChild(*main, THIMainForm::BorderStyle::Sizeable);
    Source refuse(runtime, TData::integer(1));
    main->closeQuery.connect(refuse, 0);
    chart->closeQuery.connect(refuse, 0);
    main->run();
    chart->setShown(true);

    EXPECT_FALSE(main->widget()->close());
    EXPECT_TRUE(main->widget()->isVisible());
    EXPECT_FALSE(chart->widget()->close());
    EXPECT_TRUE(chart->widget()->isVisible());
    EXPECT_TRUE(runtime.dispatchLive());

    // The close input does not ask.
    TData none;
    sendTo(*chart, THIMainForm::EventInput::doClose, none);
    EXPECT_FALSE(chart->widget()->isVisible());
}

TEST_F(FormsTest, ClosingTheMainWindowClosesChildWindowsAndTurnsTheDispatchInert) {
    auto main = makeMain();
    auto chart = makeChild(*main, THIMainForm::BorderStyle::Sizeable);
    auto about = makeChild(*main, THIMainForm::BorderStyle::ToolWindow);
    // The close event: the child windows must already be hidden when it fires.
    Recorder closing(runtime);
    bool childrenHiddenAtClose = false;
    closing.then = [&](int, TData&) {
        childrenHiddenAtClose = !chart->widget()->isVisible() && !about->widget()->isVisible();
    };
    main->onClose.connect(closing, 0);
    main->run();
    chart->setShown(true);
    about->setShown(true);

    EXPECT_TRUE(main->widget()->close()); // the close box
    EXPECT_EQ(closing.calls.size(), 1u);
    EXPECT_TRUE(childrenHiddenAtClose);
    EXPECT_TRUE(main->closed());
    EXPECT_FALSE(main->widget()->isVisible());
    EXPECT_FALSE(runtime.dispatchLive());

    // From here on nothing fires, and the run step cannot bring the program back.
    main->onClose.fire(TData::integer(1));
    main->run();
    EXPECT_FALSE(runtime.dispatchLive());
    EXPECT_EQ(closing.calls.size(), 1u);
    // The windows are still there for the scheme to free.
    EXPECT_NE(chart->widget(), nullptr);
}

} // namespace
} // namespace fli::test

namespace fli::test {
namespace {

// Return and keypad Enter each press the window's default button once, also from a box
// that has no use for them; the button itself does not have the focus.
TEST_F(FormsTest, ReturnAndKeypadEnterPressTheDefaultButtonOnce) {
    auto main = makeMain();
    auto* button = new QPushButton(QStringLiteral("OK"), main->widget());
    button->setDefault(true);
    int presses = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++presses; });
    auto* box = new QLineEdit(main->widget());
    main->run();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main->widget()));
    box->setFocus();
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } const keys[] = {{"Return", Qt::Key_Return, {}},
                      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};
    for (const Key& k : keys) {
        presses = 0;
        QTest::keyClick(main->widget()->windowHandle(), k.key, k.modifiers);
        EXPECT_EQ(presses, 1) << k.name;
        EXPECT_EQ(QApplication::focusWidget(), box) << k.name;
    }
    main->close();
}

} // namespace
} // namespace fli::test

namespace fli::test {
namespace {

// A window whose controls are built when first needed: none before (asking for a control
// builds nothing), all of them once, in their order, however the need arises; and never,
// once one of their elements is gone.
class BuiltWhenNeededTest : public FormsTest {
protected:
    std::unique_ptr<THIMainForm> main;
    std::unique_ptr<THIMainForm> child;
    std::unique_ptr<THIPanel> first, second;

    BuiltWhenNeededTest() { makeWindows(); }
    // A main window, and a hidden child window whose two panels wait for their build.
    void makeWindows() {
        second.reset();
        first.reset();
        child.reset();
        main = makeMain();
        child = makeChild(*main, THIMainForm::BorderStyle::ToolWindow);
        first = std::make_unique<THIPanel>(runtime);
        second = std::make_unique<THIPanel>(runtime);
        VisualElement::initWhenNeeded(*child, *first, *second);
    }
    // The child window's widget, found without asking its element.
    QWidget* childWindow() const {
        for (QWidget* w : main->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isWindow()) return w;
        return nullptr;
    }
    QList<QWidget*> controls() const {
        return childWindow()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }
};

TEST_F(BuiltWhenNeededTest, BuiltOnceInTheirOrderAtTheFirstNeed) {
    const std::pair<const char*, std::function<void()>> needs[] = {
        {"the element shows its window", [this] { child->setShown(true); }},
        {"the window's widget is shown", [this] { childWindow()->show(); }},
        {"a control is built", [this] { second->buildPendingControls(); }},
        {"the window is built", [this] { child->buildPendingControls(); }},
    };
    for (const auto& [name, need] : needs) {
        SCOPED_TRACE(name);
        makeWindows();
        ASSERT_NE(childWindow(), nullptr);
        EXPECT_EQ(second->widget(), nullptr);
        EXPECT_TRUE(controls().isEmpty());
        need();
        ASSERT_NE(first->widget(), nullptr);
        const QList<QWidget*> built{first->widget(), second->widget()};
        EXPECT_EQ(controls(), built);
        childWindow()->hide();
        childWindow()->show();
        second->buildPendingControls();
        EXPECT_EQ(controls(), built); // the same controls, not a second build
    }
}

TEST_F(BuiltWhenNeededTest, NeverBuiltOnceAnElementIsGone) {
    first.reset();
    EXPECT_EQ(second->widget(), nullptr);
    childWindow()->show();
    second->buildPendingControls();
    EXPECT_EQ(second->widget(), nullptr);
    EXPECT_TRUE(controls().isEmpty());
}

} // namespace
} // namespace fli::test
