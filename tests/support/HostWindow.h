// A plain window element standing in for the main window in widget tests: controls and
// pictures go into its widget, of the client size given.
#pragma once

#include "runtime/Runtime.h"
#include "widgets/core/VisualElement.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace fli::test {

class HostWindow : public VisualElement {
public:
    HostWindow(Runtime& runtime, int width, int height) : VisualElement(runtime) {
        auto* w = new QWidget;
        w->resize(width, height);
        setWidget(w);
    }
    void showExposed() {
        widget()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget()));
    }
};

} // namespace fli::test
