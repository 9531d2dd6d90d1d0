/*
 * Maps the number of the called input to an Integer on onIndex, and rejects channels outside
 * 0..channels-1 both when a link is made and when an event arrives.
 */
#include "THIChanelToIndex.h"

namespace fli {

int THIChanelToIndex::checkedPoint(Channel channel) const {
    if (channel.number < 0 || channel.number >= channels)
        throw std::out_of_range("a channel beyond the element's count");
    return channel.number;
}

void THIChanelToIndex::onEvent(int input, TData&) {
    if (input < 0 || input >= channels) throw std::out_of_range("a channel beyond its count");
    onIndex.fire(TData::integer(input));
}

} // namespace fli
