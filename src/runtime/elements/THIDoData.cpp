/*
 * On doData, fires onEventData with dataValue's read of the value setting and the arriving data.
 */
#include "THIDoData.h"

namespace fli {

void THIDoData::onEvent(int input, TData& data) {
    if (EventInput(input) != EventInput::doData) return;
    TData read = dataValue.read(value, data);
    onEventData.fire(read);
}

} // namespace fli
