// The chart window and the About window as the main window's buttons open them.
#include "SchemeFixture.h"

#include "widgets/controls/THIButton.h"
#include "widgets/paint/ThiGLabel.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

namespace fli::test {
namespace {

TEST_F(SchemeTest, ChartWindowShowsHidesAndKeepsItsPoints) {
    type(sumEdit(), "1000");
    QWidget* chart = chartWindow().window().widget();
    EXPECT_FALSE(chart->isVisible()); // the calculation reached it while hidden
    EXPECT_EQ(chartWindow().chart().points().size(), 12u);

    QTest::mouseClick(scheme->chartButton().widget(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
    EXPECT_EQ(chart->windowTitle(), QString::fromUtf8("График"));
    EXPECT_EQ(chartWindow().chart().widget()->size(), QSize(442, 258));

    chart->close(); // the close box only hides it
    EXPECT_FALSE(chart->isVisible());
    type(sumEdit(), "0"); // 10000: a recalculation while hidden
    QTest::mouseClick(scheme->chartButton().widget(), Qt::LeftButton);
    EXPECT_TRUE(chart->isVisible());
    ASSERT_EQ(chartWindow().chart().points().size(), 12u);
    EXPECT_EQ(chartWindow().chart().points()[0].y, 14500);

    // The main window keeps working while the chart is open.
    retype(termEdit(), "2");
    EXPECT_EQ(chartWindow().chart().points().size(), 2u);
}

// The chart reads out what the table says: each month as the table numbers it, with the
// currency its rows carry, by the keys and the pointer, and the whole plan at once.
TEST_F(SchemeTest, TheChartSaysItsMonthsAsTheTableDoes) {
    clickCurrency(0);
    type(sumEdit(), "1000");
    QTest::mouseClick(scheme->chartButton().widget(), Qt::LeftButton);
    QWidget* window = chartWindow().window().widget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 2000));
    QWidget* chart = chartWindow().chart().widget();
    const auto said = [&] { return chart->accessibleDescription().toStdString(); };
    QCoreApplication::processEvents();
    EXPECT_EQ(said(), "График за 12 мес.: от 1.450 Руб. в месяце 1 до 86.381 Руб. в месяце 12");
    EXPECT_EQ(QApplication::focusWidget(), chart);

    for (int month = 1; month <= 7; ++month)
        QTest::keyClick(window->windowHandle(), Qt::Key_Right);
    EXPECT_EQ(said(), "Мес. 7: 13.476 Руб.");
    EXPECT_EQ(rows()[6], "7;13.476;Руб.") << "the table's own row";
    EXPECT_EQ(QToolTip::text().toStdString(), "Мес. 7: 13.476 Руб.");
    QToolTip::hideText();
    const std::string atMonth7 = cp1251ToUtf8(chartWindow().chart().tipAt(QPoint(255, 100)));
    EXPECT_EQ(atMonth7, "Мес. 7: 13.476 Руб.") << "the pointer over month 7's column";

    // Tab stays in the chart's window and takes no step; Escape still closes it.
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::activeWindow(), window);
    EXPECT_EQ(said(), "Мес. 7: 13.476 Руб.");

    // Another currency is another plan: its rows, and the chart's words, carry the new label.
    window->close();
    clickCurrency(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(said(), "График за 12 мес.: от 1.450 $ в месяце 1 до 86.381 $ в месяце 12");

    // A plan stopped at the limit: the chart holds the months that fit.
    pickPercentage("75%");
    retype(sumEdit(), "1000000");
    retype(termEdit(), "24"); // month 14 passes the limit
    QCoreApplication::processEvents();
    EXPECT_EQ(said(),
              "График за 13 мес.: от 1.750.000 $ в месяце 1 до 1.443.758.762 $ в месяце 13");
    retype(sumEdit(), "2000000000"); // not even month 1 fits
    QCoreApplication::processEvents();
    EXPECT_EQ(said(), "График пуст");
}

class AboutTest : public SchemeTest {
protected:
    QWidget* about() { return aboutWindow().window().widget(); }
    QWidget* mainWindow() { return scheme->mainForm().widget(); }
    // Clicks "!" and runs `whileOpen` inside the About window's modal loop. Clicked with
    // `keepFocus`, the button takes no focus: the main window's focused control stays.
    void openAbout(std::function<void()> whileOpen, bool keepFocus = false) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            whileOpen();
        });
        if (keepFocus)
            scheme->aboutButton().button()->click();
        else
            QTest::mouseClick(scheme->aboutButton().widget(), Qt::LeftButton);
        EXPECT_TRUE(ran);
    }
    // The pointer as the window system moves and clicks it, over the middle of `w`.
    static QPoint middleInWindow(QWidget* w) { return w->mapTo(w->window(), w->rect().center()); }
    static void clickThroughWindow(QWidget* w) {
        QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, middleInWindow(w));
    }
    static void moveThroughWindow(QWidget* w) {
        QTest::mouseMove(w->window()->windowHandle(), middleInWindow(w));
    }
};

TEST_F(AboutTest, ModalUntilClosedByItsButtonOrItsCloseBox) {
    type(sumEdit(), "1000");
    const std::vector<std::string> plan = rows();
    QPoint firstPlace;
    // A digit would land in the sum box, the main window's focused control, if the
    // window took it.
    sumEdit()->setFocus();
    openAbout(
        [&] {
            EXPECT_TRUE(about()->isVisible());
            EXPECT_EQ(about()->windowTitle(), "About...");
            EXPECT_EQ(mainWindow()->focusWidget(), sumEdit());
            // Keys and clicks on the main window do nothing while the About window is open.
            QTest::keyClick(mainWindow()->windowHandle(), Qt::Key_5);
            EXPECT_EQ(sumText(), "1000");
            EXPECT_EQ(rows(), plan);
            clickThroughWindow(scheme->chartButton().widget());
            EXPECT_FALSE(chartWindow().window().widget()->isVisible());
            firstPlace = about()->pos();
            about()->move(firstPlace + QPoint(40, 30)); // the user moves it
            clickThroughWindow(aboutWindow().closeButton().widget());
            EXPECT_EQ(aboutWindow().window().modalResult(), -1);
        },
        true);
    EXPECT_FALSE(about()->isVisible());

    // Shown again where it was left, and closed by its close box this time.
    openAbout([&] {
        EXPECT_EQ(about()->pos(), firstPlace + QPoint(40, 30));
        about()->close();
    });
    EXPECT_FALSE(about()->isVisible());
    EXPECT_TRUE(runtime.dispatchLive()); // the program runs on

    clickThroughWindow(scheme->chartButton().widget()); // and the main window answers again
    EXPECT_TRUE(chartWindow().window().widget()->isVisible());
    type(sumEdit(), "0");
    ASSERT_EQ(rows().size(), 12u);
    EXPECT_EQ(rows().front(), "1;14.500;");
}

// While About is open the main window takes no input but looks exactly as before: nothing
// greys out, and the LED does not take its hover colours under the pointer.
TEST_F(AboutTest, MainWindowKeepsItsLookWhileBlocked) {
    type(sumEdit(), "1000");
    clickCurrency(3);
    scheme->table().view()->selectRow(4);
    QWidget* ledWidget = led().widget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == mainWindow(); }));
    // The look of the main window without a focused control: it loses the focus to About.
    QApplication::focusWidget()->clearFocus();
    QCoreApplication::processEvents();
    const QImage before = mainWindow()->grab().toImage();

    openAbout([&] {
        QCoreApplication::processEvents();
        moveThroughWindow(ledWidget);
        EXPECT_FALSE(led().hovered());
        const QImage during = mainWindow()->grab().toImage();
        ASSERT_EQ(during.size(), before.size());
        int differing = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                differing += before.pixel(x, y) != during.pixel(x, y);
        EXPECT_EQ(differing, 0);
        about()->close();
    });
    // With About closed the pointer lights the LED again.
    moveThroughWindow(scheme->chartButton().widget());
    moveThroughWindow(ledWidget);
    EXPECT_TRUE(led().hovered());
}

TEST_F(AboutTest, LayoutOfTheWindow) {
    EXPECT_EQ(about()->size(), QSize(319, 209));
    EXPECT_EQ(aboutWindow().closeButton().widget(), nullptr); // made when it first shows
    aboutWindow().window().buildPendingControls();
    QWidget* close = aboutWindow().closeButton().widget();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->geometry(), QRect(0, 189, 319, 20)); // docked along the bottom
    for (ThiGLabel* g : {&aboutWindow().title(), &aboutWindow().motto()}) {
        EXPECT_EQ(g->widget()->size(), g->captionSize());
        const QImage& img = g->image();
        EXPECT_EQ(img.pixelColor(0, 0).red(), 240);                // button face on top
        EXPECT_EQ(img.pixelColor(0, img.height() - 1).red(), 140); // 100 less at the bottom
    }
}

} // namespace
} // namespace fli::test
