// Keeps one value.
#pragma once

#include "runtime/Element.h"

namespace fli {

// doValue keeps a copy of the first arriving value, then fires onValue with it; the
// value output gives a copy of what is kept (Null at start).
class THIMemory : public Element {
public:
    enum class EventInput { doValue };
    enum class DataOutput { value };

    using Element::Element;

    EventOutput onValue;

    void onEvent(int input, TData& data) override;
    void readData(int output, TData& out) override;

private:
    TData kept_;
};

} // namespace fli
