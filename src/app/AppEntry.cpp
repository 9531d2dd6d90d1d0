#include "AppEntry.h"

#include "ProgramIdentity.h"
#include "app/language/Language.h"
#include "runtime/Cp1251.h"
#include "schemes/CalculatorScheme.h"
#include "widgets/core/QtText.h"
#include "widgets/core/VisualElement.h"
#include "widgets/forms/QtDesktop.h"
#include "widgets/forms/Resources.h"
#include "widgets/forms/THIMainForm.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <vector>

namespace fli {

namespace {

constexpr AsciiLiteral kFailureCaption{"Error"};

// Catches a failure escaping an event handler: Qt cannot carry it through its event loop,
// so it is reported here and the program ends with exit code 1.
class ProgramApplication : public QApplication {
public:
    using QApplication::QApplication;
    Runtime* runtime = nullptr;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            if (!failed_) {
                failed_ = true;
                if (runtime) reportUnhandledFailure(*runtime, std::current_exception());
                QCoreApplication::exit(1);
            }
            return false;
        }
    }

private:
    bool failed_ = false;
};

// Ends the message loop once the main window has closed for good, even if some other
// top-level window (a stray box) is still around.
class QuitWhenClosed : public QObject {
public:
    explicit QuitWhenClosed(THIMainForm& form) : form_(form) {
        if (form_.widget()) form_.widget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide && form_.closed()) QCoreApplication::quit();
        return false;
    }

private:
    THIMainForm& form_;
};

std::string demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(name);
}

std::string moduleName() {
    const QString path = QCoreApplication::applicationFilePath();
    return path.isEmpty() ? std::string("fli2011")
                          : fromQString(QFileInfo(path).fileName()).bytes();
}

} // namespace

EntryAction entryAction(int argc, const char* const* argv) {
    if (argc >= 2 && argv && argv[1] && std::strcmp(argv[1], "/ih") == 0) {
        return EntryAction::ShowInfo;
    }
    return EntryAction::StartCalculator;
}

std::string unhandledFailureText(std::string_view className, std::string_view module,
                                 const void* address, std::string_view message) {
    char where[32];
    // The same form on every platform (glibc's %p would print a null address as "(nil)").
    std::snprintf(where, sizeof where, "0x%" PRIxPTR, reinterpret_cast<std::uintptr_t>(address));
    std::string text = "Exception ";
    text.append(className).append(" in module ").append(module).append(" at ").append(where);
    text.append(".\n").append(message);
    if (!message.empty() && message.back() != '.') text.push_back('.');
    return text;
}

void reportUnhandledFailure(Runtime& runtime, const std::exception_ptr& failure) {
    std::string className = "unknown";
    std::string message;
    const void* address = nullptr;
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        className = demangle(typeid(e).name());
        message = utf8ToCp1251(e.what()).bytes();
        address = &e;
    } catch (...) {
    }
    runtime.messageBox(
        nullptr, kFailureCaption,
        Cp1251Text::fromBytes(unhandledFailureText(className, moduleName(), address, message)));
}

int runGuarded(Runtime& runtime, const std::function<int()>& body) {
    try {
        return body();
    } catch (...) {
        reportUnhandledFailure(runtime, std::current_exception());
        return 1;
    }
}

int runProgram(Runtime& runtime, int argc, const char* const* argv) {
    return runGuarded(runtime, [&] {
        if (entryAction(argc, argv) == EntryAction::ShowInfo) {
            runtime.messageBox(nullptr, Cp1251Text("HiAsm Info"),
                               runtime.localText("Program", "Сделано в HiAsm."));
            return 0;
        }
        CalculatorScheme scheme(runtime);
        QuitWhenClosed quit(scheme.mainForm());
        scheme.run();
        const int code = QApplication::exec();
        // A loop that ended without the main window closing (the session ends, a failure):
        // the close sequence still runs, so nothing fires while the scheme is destroyed.
        if (!scheme.mainForm().closed()) scheme.mainForm().close();
        return code;
    });
}

int appMain(int argc, char** argv) {
    // The program reads its own first argument and nothing else. Qt gets only the program's
    // name, so none of Qt's options (-reverse, -style, -qwindowgeometry, -platform, ...)
    // changes the calculator; the platform is chosen through QT_QPA_PLATFORM as usual.
    std::vector<const char*> arguments(argv, argv + argc);
    static char programName[] = "fli2011";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : programName, nullptr};
    ProgramApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("fli2011"));
    QGuiApplication::setDesktopFileName(QStringLiteral(FLI_APP_ID));
    QApplication::setQuitOnLastWindowClosed(true);
    const ProgramLanguage language(chooseLanguage(QLocale::system().uiLanguages()));
    installFontSubstitutions();
    QApplication::setWindowIcon(loadIcon("ICON0"));

    Runtime runtime;
    installQtDesktop(runtime);
    language.speakThrough(runtime);
    app.runtime = &runtime;
    const int code = runProgram(runtime, int(arguments.size()), arguments.data());
    app.runtime = nullptr;
    return code;
}

} // namespace fli
