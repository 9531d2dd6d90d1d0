// The length of a text.
#pragma once

#include "runtime/Element.h"

namespace fli {

// doLength reads dataText (linked source, else the arriving value) as text and fires
// onLength with its length in bytes as an Integer.
class THILength : public Element {
public:
    enum Input : int { doLength };

    using Element::Element;

    DataInput dataText;

    EventOutput onLength;

    void onEvent(int input, TData& data) override;
};

} // namespace fli
