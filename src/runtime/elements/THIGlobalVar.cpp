#include "THIGlobalVar.h"

namespace fli {

void THIGlobalVar::onEvent(int input, TData& data) {
    if (input != static_cast<int>(EventInput::doValue)) return;
    TData& cell = runtime().sharedCell(name);
    cell = data.first();
    TData copy = cell;
    onValue.fire(copy);
}

void THIGlobalVar::readData(int output, TData& out) {
    if (output != static_cast<int>(DataOutput::var)) {
        Element::readData(output, out);
        return;
    }
    out = runtime().sharedCell(name);
}

} // namespace fli
