/*
 * Implements THIWinExec: both texts are read before the empty check. The parameters therefore
 * still consume an arriving value even when no shell request follows.
 */
#include "THIWinExec.h"

#include "Setting.h"
#include "runtime/Convert.h"

namespace fli {

void THIWinExec::onEvent(int input, TData& data) {
    if (EventInput(input) != EventInput::doOpen) return;
    const Cp1251Text file = localTextOf(dataFileName.read(textSetting(fileName), data));
    const Cp1251Text parameters = localTextOf(dataParams.read(textSetting(params), data));
    if (file.empty()) return;
    runtime().shellOpen(Cp1251Text("open"), file, parameters, showMode);
}

} // namespace fli
