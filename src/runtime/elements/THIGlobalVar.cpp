/*
 * Implements THIGlobalVar over the Runtime's named cell: doValue stores into it and fires, and var
 * reads it back.
 */
#include "THIGlobalVar.h"

namespace fli {

void THIGlobalVar::onEvent(int input, TData& data) {
    if (EventInput(input) != EventInput::doValue) return;
    TData& cell = runtime().sharedCell(name);
    cell = data.first();
    // A copy is fired, so a target that consumes its value leaves the stored cell intact.
    TData copy = cell;
    onValue.fire(copy);
}

void THIGlobalVar::readData(int output, TData& out) {
    if (DataOutput(output) != DataOutput::var) {
        Element::readData(output, out);
        return;
    }
    out = runtime().sharedCell(name);
}

} // namespace fli
