#include "THIWinExec.h"

#include "Setting.h"
#include "runtime/Convert.h"

namespace fli {

void THIWinExec::onEvent(int input, TData& data) {
    if (input != static_cast<int>(EventInput::doOpen)) return;
    const std::string file = toText(dataFileName.read(textSetting(fileName), data));
    const std::string parameters = toText(dataParams.read(textSetting(params), data));
    if (file.empty()) return;
    runtime().shellOpen("open", file, parameters, showMode);
}

} // namespace fli
