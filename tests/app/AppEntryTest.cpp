// The program entry through its own argument handling and run, with the desktop captured.
#include "app/AppEntry.h"
#include "ProgramIdentity.h"
#include "app/language/Language.h"

#include "runtime/Cp1251.h"
#include "schemes/CalculatorScheme.h"
#include "support/MessageBoxCapture.h"
#include "widgets/core/QtText.h"
#include "widgets/forms/THIMainForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace fli::test {
namespace {

using Box = CapturedBox;

// Each test gets its own Runtime whose message boxes are recorded into `boxes`, so a test can
// check each box's owner, caption and text.
class AppTest : public ::testing::Test {
protected:
    Runtime runtime;
    std::vector<Box> boxes;
    AppTest() { captureMessageBoxes(runtime, boxes); }
};

// Passes the vector's size and data as argc and argv; `args` lives for the whole call, so the
// pointers stay valid while the program reads them.
int run(Runtime& runtime, std::vector<const char*> args) {
    return runProgram(runtime, int(args.size()), args.data());
}

// One command line and the action it must lead to; `name` becomes the test's suffix through the
// instantiation's name generator, and `operator<<` prints it in failure messages.
struct EntryCase {
    const char* name;
    std::vector<const char*> args;
    EntryAction action;
    friend std::ostream& operator<<(std::ostream& os, const EntryCase& c) { return os << c.name; }
};

// Only "/ih" exactly, as the first argument after the program's name, shows the information box,
// and arguments after it change nothing. Capitals, a dash, a trailing blank, a later position or
// an empty argument all start the calculator.
const EntryCase kEntryCases[] = {
    {"InfoSwitch", {"fli2011", "/ih"}, EntryAction::ShowInfo},
    {"InfoSwitchWithMoreArguments", {"fli2011", "/ih", "x"}, EntryAction::ShowInfo},
    {"NoArgument", {"fli2011"}, EntryAction::StartCalculator},
    {"Capitals", {"fli2011", "/IH"}, EntryAction::StartCalculator},
    {"DashInsteadOfSlash", {"fli2011", "-ih"}, EntryAction::StartCalculator},
    {"TrailingBlank", {"fli2011", "/ih "}, EntryAction::StartCalculator},
    {"AsSecondArgument", {"fli2011", "x", "/ih"}, EntryAction::StartCalculator},
    {"EmptyArgument", {"fli2011", ""}, EntryAction::StartCalculator},
};

class EntryTest : public AppTest, public ::testing::WithParamInterface<EntryCase> {};

// The decision alone, without running the program: `entryAction` sees the same argc and argv that
// `runProgram` gets.
TEST_P(EntryTest, FirstArgumentDecides) {
    const EntryCase& c = GetParam();
    EXPECT_EQ(entryAction(int(c.args.size()), c.args.data()), c.action);
}

// The whole run: the information box alone, or the calculator until its window closes.
TEST_P(EntryTest, ProgramShowsTheInfoBoxOrRunsTheCalculator) {
    const EntryCase& c = GetParam();
    bool windowsAtBox = true;
    // Captures again, now with a hook run as each box appears, which records whether any top-level
    // window exists at that moment; the info case expects none, so its box comes before anything
    // of the calculator is built.
    captureMessageBoxes(runtime, boxes,
                        [&] { windowsAtBox = !QApplication::topLevelWidgets().isEmpty(); });
    QString shownCaption;
    bool shown = false;
    bool live = false;
    // A zero-delay single shot runs only once events are processed, so it fires when the
    // calculator's message loop has started, and it plays the user closing the window.
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // The user closes the calculator's window with its close box.
        auto* main = dynamic_cast<THIMainForm*>(runtime.mainWindow());
        ASSERT_NE(main, nullptr);
        shown = main->widget()->isVisible();
        shownCaption = main->widget()->windowTitle();
        // Whether events were being dispatched while the window was up; the calculator case
        // expects they were.
        live = runtime.dispatchLive();
        // Closing the main window ends the loop, so `run` returns to the expectations below.
        main->widget()->close();
    });
    closer.start(0);
    // After 5 seconds the watchdog ends the loop with 2, which also fails the exit-code
    // expectation.
    QTimer watchdog; // a loop that never ends fails instead of hanging
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the message loop did not end";
        QCoreApplication::exit(2);
    });
    watchdog.start(5000);

    EXPECT_EQ(run(runtime, c.args), 0);

    if (c.action == EntryAction::ShowInfo) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].owner, nullptr);
        EXPECT_EQ(boxes[0].caption, "HiAsm Info");
        EXPECT_EQ(boxes[0].text, "Сделано в HiAsm.");
        EXPECT_FALSE(windowsAtBox);
        // Stopped before any later event processing; the empty caption shows that the closer never
        // fired during the run, so no main window was there to read.
        closer.stop();
        EXPECT_TRUE(shownCaption.isEmpty());
    } else {
        EXPECT_TRUE(boxes.empty());
        EXPECT_TRUE(shown);
        EXPECT_TRUE(live);
        EXPECT_EQ(shownCaption, QString::fromUtf8("Калькулятор ФЛИ-2011 ver.1.1"));
    }
    // Either way nothing of the scheme is left, and nothing can fire.
    EXPECT_EQ(runtime.mainWindow(), nullptr);
    EXPECT_FALSE(runtime.dispatchLive());
    // Gives pending events one turn before checking that no top-level widget is left.
    QCoreApplication::processEvents();
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

// Each row's name becomes the suffix, as in CommandLine/EntryTest.FirstArgumentDecides/InfoSwitch.
INSTANTIATE_TEST_SUITE_P(CommandLine, EntryTest, ::testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Building the scheme alone registers its main form with the runtime but leaves it hidden and with
// dispatch off; `run()` shows it and turns dispatch on.
TEST_F(AppTest, MainSchemeBuildsItsWindowHiddenAndInert) {
    CalculatorScheme scheme(runtime);
    QWidget* w = scheme.mainForm().widget();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(runtime.mainWindow(), &scheme.mainForm());
    EXPECT_FALSE(runtime.dispatchLive());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Калькулятор ФЛИ-2011 ver.1.1"));
    // 347 x 370 of client area: a 353 x 399 window on the classic frame.
    EXPECT_EQ(w->size(), QSize(347, 370));
    // Equal minimum and maximum sizes fix the window at 347 x 370, so it cannot be resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(w->windowIcon().isNull());
    // Centred on the offscreen platform's 800 x 800 screen. No frame is known before the
    // window is on the screen: (800 - 347) / 2, (800 - 370) / 2 by the client size.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    EXPECT_EQ(w->pos(), QPoint(226, 215));
    scheme.run();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(runtime.dispatchLive());
    // Shown, it has the platform's 2-pixel frame: the outer 351 x 374 is what is centred,
    // (800 - 351) / 2 and (800 - 374) / 2, halved towards zero.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->frameGeometry(), QRect(224, 213, 351, 374));
}

#ifdef FLI_PROBE_PROGRAM
// Qt's own command-line options do not reach Qt: the calculator starts as always (here on
// the platform that QT_QPA_PLATFORM names) and paints its window. The program with the
// first-paint probe says when it has, and closes.
TEST(CommandLine, QtOptionsChangeNothing) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    // Each option names a platform, style or file that does not exist; the expectations below
    // require a normal exit with code 0, a painted window, and standard error that mentions none
    // of these names.
    program.start(QStringLiteral(FLI_PROBE_PROGRAM),
                  {"-platform", "nosuchplatform", "-style", "nosuchstyle", "-reverse",
                   "-qwindowgeometry", "100x100+7+9", "-stylesheet", "/nonexistent.qss"});
    // A child that never finishes fails here within 60 seconds instead of hanging the suite.
    ASSERT_TRUE(program.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(out.startsWith(QStringLiteral("first-paint"))) << out.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("nosuch"))) << err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("nonexistent"))) << err.toStdString();
}
#endif

#ifdef FLI_PROBE_PROGRAM
// The desktop's wish picks the language, as for every Qt program: the first the program
// speaks, else Russian.
TEST(CommandLine, TheDesktopsLanguageNamesTheWindow) {
    struct Row {
        const char* language; // LANGUAGE
        Language spoken;
    };
    // "de:en" passes over German, which the program does not speak, to English; "de" alone and an
    // empty LANGUAGE fall back to Russian.
    for (const Row& row : {Row{"uk", Language::Ukrainian}, Row{"de:en", Language::English},
                           Row{"de", Language::Russian}, Row{"", Language::Russian}}) {
        QString title;
        {
            // The expected title is translated in this process with the same language installed;
            // the inner scope removes it again before the next row. FLI_VERSION fills %1.
            const ProgramLanguage language(row.spoken);
            title = QCoreApplication::translate("MainWindow", "Калькулятор ФЛИ-2011 ver.%1")
                        .arg(QStringLiteral(FLI_VERSION));
        }
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LANGUAGE"), QString::fromUtf8(row.language));
        // The locale is the same for every row, so only LANGUAGE differs between them.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(FLI_PROBE_PROGRAM), {});
        ASSERT_TRUE(program.waitForFinished(60000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        // The probe reports the main window's title as a line "window-title <title>".
        EXPECT_TRUE(out.contains(QStringLiteral("window-title ") + title + '\n'))
            << row.language << ": " << out.toStdString();
    }
}
#endif

TEST_F(AppTest, FailureNothingHandledShowsTheErrorBoxAndGivesExitCodeOne) {
    // `runGuarded` turns an exception escaping the body into one ownerless "Error" box and the
    // exit code 1.
    const int code = runGuarded(runtime, []() -> int { throw std::runtime_error("disk full"); });
    EXPECT_EQ(code, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].caption, "Error");
    // "Exception <class> in module <file> at <address>.\n<message>."
    const std::string& text = boxes[0].text;
    const std::string tail = ".\ndisk full.";
    // The module is the running executable's file name, or "fli2011" when the application path is
    // empty.
    const std::string module =
        QCoreApplication::applicationFilePath().isEmpty()
            ? std::string("fli2011")
            : fromQString(QFileInfo(QCoreApplication::applicationFilePath()).fileName()).bytes();
    const std::string expectedHead = "Exception std::runtime_error in module " + module + " at 0x";
    // `rfind` from position 0 succeeds only at 0, so this is a starts-with check; the length check
    // below keeps the `substr` calls inside the text.
    EXPECT_EQ(text.rfind(expectedHead, 0), 0u) << text;
    ASSERT_GT(text.size(), expectedHead.size() + tail.size()) << text;
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
    const std::string address =
        text.substr(expectedHead.size(), text.size() - expectedHead.size() - tail.size());
    // Between "0x" and the tail only lowercase hexadecimal digits may stand.
    EXPECT_EQ(address.find_first_not_of("0123456789abcdef"), std::string::npos) << text;

    boxes.clear();
    // An exception that is not a class instance is named "unknown" in the box.
    EXPECT_EQ(runGuarded(runtime, []() -> int { throw 42; }), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("Exception unknown in module ", 0), 0u) << boxes[0].text;

    boxes.clear();
    // A normal return passes its value through and shows no box.
    EXPECT_EQ(runGuarded(runtime, [] { return 0; }), 0);
    EXPECT_TRUE(boxes.empty());
}

TEST(FailureText, MessageEndsWithOneFullStop) {
    struct Row {
        const char* name;
        const char* message;
        const char* tail;
    };
    const Row rows[] = {
        {"a full stop is added", "Out of memory", "\nOut of memory."},
        {"an existing one is kept", "Out of memory.", "\nOut of memory."},
        {"an empty message stays empty", "", "\n"},
    };
    for (const Row& row : rows) {
        const std::string text =
            unhandledFailureText("EOutOfMemory", "fli2011", nullptr, row.message);
        EXPECT_EQ(text.rfind("Exception EOutOfMemory in module fli2011 at 0x0.", 0), 0u)
            << row.name;
        const std::string tail = row.tail;
        ASSERT_GE(text.size(), tail.size()) << row.name;
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << row.name;
    }
}

} // namespace
} // namespace fli::test
