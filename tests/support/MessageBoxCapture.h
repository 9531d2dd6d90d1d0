// The message boxes a test expects, recorded instead of shown: nothing blocks, and the
// test reads who owned each box and what it said.
#pragma once

#include "runtime/Runtime.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fli::test {

struct CapturedBox {
    Element* owner;
    std::string caption; // UTF-8, as every box is
    std::string text;    // UTF-8
};

// From now on every box of `runtime` goes into `into`; `whenShown`, if given, runs as
// each box arrives, while the code that showed it still waits.
inline void captureMessageBoxes(Runtime& runtime, std::vector<CapturedBox>& into,
                                std::function<void()> whenShown = {}) {
    runtime.setMessageBox(
        [&into, whenShown](Element* owner, std::string_view caption, std::string_view text) {
            into.push_back({owner, std::string(caption), std::string(text)});
            if (whenShown) whenShown();
        });
}

} // namespace fli::test
