// The calculator's manual as its help window shows it (UTF-8, simple HTML).
#pragma once

#include <string>

namespace fli {

// "{shortcuts}" in it stands for the table of keyboard shortcuts that the help window
// reads from the program's own actions.
std::string helpDocument();

} // namespace fli
