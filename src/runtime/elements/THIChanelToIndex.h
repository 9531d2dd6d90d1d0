// Turns "which input was called" into a number.
#pragma once

#include "runtime/Element.h"

namespace fli {

// Input k (0 <= k < channels) fires onIndex with the Integer k; the arriving value is
// not used. A link to a channel outside that range throws std::out_of_range as it is made.
class THIChanelToIndex : public Element {
public:
    // An input: the channel's number, from 0.
    struct Channel {
        explicit Channel(int channel) : number(channel) {}
        int number;
    };
    using EventInput = Channel;

    THIChanelToIndex(Runtime& runtime, int channels) : Element(runtime), channels(channels) {}

    const int channels;

    EventOutput onIndex;

    int checkedPoint(Channel channel) const;

    void onEvent(int input, TData& data) override;
};

} // namespace fli
