/*
 * Implements THIMemory: doValue keeps the first arriving value and fires a copy of it, so a target
 * that consumes it leaves kept_ whole.
 */
#include "THIMemory.h"

namespace fli {

void THIMemory::onEvent(int input, TData& data) {
    if (EventInput(input) != EventInput::doValue) return;
    kept_ = data.first();
    TData copy = kept_;
    onValue.fire(copy);
}

void THIMemory::readData(int output, TData& out) {
    if (DataOutput(output) != DataOutput::value) {
        Element::readData(output, out);
        return;
    }
    out = kept_;
}

} // namespace fli
