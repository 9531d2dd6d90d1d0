// The calculator's manual as its help window shows it: simple HTML, Windows-1251, in the
// person's language.
#pragma once

#include <string>

namespace fli {

class Runtime;

// "{shortcuts}" in it stands for the table of keyboard shortcuts that the help window
// reads from the program's own actions.
std::string helpDocument(const Runtime& rt);

} // namespace fli
