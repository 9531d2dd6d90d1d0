// The program entry: the command line, the application object, the run and the end.
#pragma once

#include "runtime/Runtime.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace fli {

enum class EntryAction { ShowInfo, StartCalculator };

// A first argument of exactly "/ih" (byte for byte) asks for the information box; anything
// else, or nothing, starts the calculator. Later arguments are never read.
EntryAction entryAction(int argc, const char* const* argv);

// With a QApplication in place: shows the information box, or builds the main scheme, runs
// it until its main window closes and destroys it. Returns the exit code (0; 1 after a
// failure that nothing handled, reported by the error box).
int runProgram(Runtime& runtime, int argc, const char* const* argv);

// The whole program: the application object (the person's language for its own texts and
// Qt's, font substitutions, desktop file name), the desktop message box and shell, then
// runProgram.
int appMain(int argc, char** argv);

// The error box's text for a failure that nothing handled (Windows-1251 out): "Exception
// <class> in module <module> at <address>.\n<message>", with a full stop added to a message
// that lacks one.
std::string unhandledFailureText(std::string_view className, std::string_view module,
                                 const void* address, std::string_view message);
// Shows the error box for `failure` through the runtime (no owner window).
void reportUnhandledFailure(Runtime& runtime, const std::exception_ptr& failure);
// Runs `body`; a failure escaping it is reported and gives the exit code 1.
int runGuarded(Runtime& runtime, const std::function<int()>& body);

} // namespace fli
