/*
 * doMessage shows the value as text under `caption`, then passes the same data on to onMessage.
 */
#include "THIMessage.h"

#include "runtime/Convert.h"

namespace fli {

void THIMessage::onEvent(int input, TData& data) {
    if (input != doMessage) return;
    runtime().messageBox(runtime().mainWindow(), caption, toText(data));
    onMessage.fire(data);
}

} // namespace fli
