#include "THIChanelToIndex.h"

namespace fli {

void THIChanelToIndex::onEvent(int input, TData&) {
    if (input < 0 || input >= channels) return;
    onIndex.fire(TData::integer(input));
}

} // namespace fli
