// What every control test needs: a fresh runtime with live dispatch, a window element
// to place controls in, and an element that records the events it receives.
#pragma once

#include "runtime/Cp1251.h"
#include "runtime/Runtime.h"
#include "support/Doubles.h"
#include "support/HostWindow.h"
#include "support/Typing.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fli::test {

class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() { runtime.setDispatchLive(true); }

    Runtime runtime;
    HostWindow host{runtime, 353, 370};
    Recorder log{runtime};
};

inline Cp1251Text cp(const char* utf8) {
    return utf8ToCp1251(utf8);
}

// The same as the bytes of a TData String or a table cell.
inline std::string cpBytes(const char* utf8) {
    return utf8ToCp1251(utf8).bytes();
}

} // namespace fli::test
