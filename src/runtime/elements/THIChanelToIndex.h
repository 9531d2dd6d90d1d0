// Turns "which input was called" into a number.
#pragma once

#include "runtime/Element.h"

namespace fli {

// Input k (0 <= k < channels) fires onIndex with the Integer k; the arriving value is
// not used. Inputs outside that range do nothing.
class THIChanelToIndex : public Element {
public:
    THIChanelToIndex(Runtime& runtime, int channels) : Element(runtime), channels(channels) {}

    int channels;

    EventOutput onIndex;

    void onEvent(int input, TData& data) override;
};

} // namespace fli
