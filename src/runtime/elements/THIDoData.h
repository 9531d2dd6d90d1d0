// Sends on whatever its data input reads.
#pragma once

#include "runtime/Element.h"

namespace fli {

// doData reads dataValue (linked source unless it answers Break, else `value` when not
// Null, else the arriving value, else Null) and fires onEventData with what it read.
class THIDoData : public Element {
public:
    enum class EventInput { doData };

    using Element::Element;

    TData value;
    DataInput dataValue;

    EventOutput onEventData;

    void onEvent(int input, TData& data) override;
};

} // namespace fli
