// The desktop behind Runtime's two ways out: real message boxes and the shell's "open".
#pragma once

#include "runtime/Runtime.h"

namespace fli {

// A modal box with an OK button and no icon; caption and text are Windows-1251. Owned by
// the window that holds `owner` (a visual element), or application-modal without one.
void qtMessageBox(Element* owner, std::string_view caption, std::string_view text);

// Performs "open" (any case) on a web or mail address through the desktop; other verbs and
// other kinds of address (local files, programs) are ignored. Nothing is reported.
void qtShellOpen(std::string_view verb, std::string_view file, std::string_view parameters,
                 int showMode);

// Makes `runtime` use the two functions above.
void installQtDesktop(Runtime& runtime);

} // namespace fli
