// The calculator's manual as its help window shows it: simple HTML, in the
// person's language.
#pragma once

#include "runtime/Cp1251.h"

namespace fli {

class Runtime;

// "{shortcuts}" in it stands for the table of keyboard shortcuts that the help window
// reads from the program's own actions.
Cp1251Text helpDocument(const Runtime& rt);

} // namespace fli
