// Shared pieces of the window and panel tests: a fresh runtime per test whose message box
// fails the test (a real box would block).
#pragma once

#include "runtime/Cp1251.h"
#include "runtime/Element.h"
#include "runtime/Runtime.h"
#include "support/Doubles.h"
#include "widgets/forms/THIMainForm.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fli::test {

class FormsTest : public ::testing::Test {
protected:
    Runtime runtime;

    FormsTest() {
        runtime.setMessageBox([](Element*, std::string_view caption, std::string_view text) {
            ADD_FAILURE() << "unexpected message box: " << caption << ": " << text;
        });
    }

    // A main window as the main scheme builds one.
    std::unique_ptr<THIMainForm> makeMain() {
        auto form = std::make_unique<THIMainForm>(runtime);
        form->caption = utf8ToCp1251("Главное окно");
        form->clientWidth = 347;
        form->clientHeight = 370;
        form->init();
        return form;
    }

    // A hidden child window owned by `owner`, as the chart and About windows are built.
    std::unique_ptr<THIMainForm> makeChild(THIMainForm& owner, THIMainForm::BorderStyle borderStyle,
                                           const char* caption = "Child") {
        auto form = std::make_unique<THIMainForm>(runtime);
        form->caption = utf8ToCp1251(caption);
        form->clientWidth = 319;
        form->clientHeight = 209;
        form->borderStyle = borderStyle;
        form->visible = false;
        form->icon = "ASMA";
        form->init(&owner);
        return form;
    }

    // Sends the show modal input and runs `inside` once the modal loop is running; a
    // watchdog ends a loop that nothing closes, failing the test instead of hanging it.
    int showModalWith(THIMainForm& child, const std::function<void()>& inside) {
        QTimer::singleShot(0, [&] { inside(); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            ADD_FAILURE() << "the modal window was never closed";
            child.setModalResult(-99);
        });
        watchdog.start(5000);
        TData none;
        sendTo(child, THIMainForm::EventInput::doShowModal, none);
        return child.modalResult();
    }
};

// Waits until `window` is the active window (activation arrives through the event queue).
inline bool becomesActive(const QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}

} // namespace fli::test
