// fli2011-probe: the calculator as it ships, with the first-paint probe added from outside.
// At the main window's first paint it reports and closes the window as a person would, so
// the scheme goes through its whole close sequence. Built for the tests and the start-up
// benchmark only; never installed.
#include "FirstPaint.h"
#include "app/AppEntry.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

// Runs as soon as the program's application object exists, before the scheme is built.
void installProbe() {
    auto probe = std::make_unique<FirstPaintProbe>([] {
        // The window's title tells the tests which language the program started in.
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                std::printf("window-title %s\n", window->windowTitle().toUtf8().constData());
        std::fflush(stdout);
        QApplication::closeAllWindows();
    });
    probe->setParent(qApp);
    qApp->installEventFilter(probe.release()); // the application owns it from here
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)

int main(int argc, char** argv) {
    return fli::appMain(argc, argv);
}
