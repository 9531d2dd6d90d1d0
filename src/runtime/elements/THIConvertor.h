// Turns a value into another kind; this program uses only real to integer.
#pragma once

#include "runtime/Element.h"

namespace fli {

// Real to integer: doConvert takes the arriving value as a real (Integer and Real by
// value, String by the lenient text reading, anything else 0) and fires onResult with
// it rounded to the nearest integer, exact halves to even, as a 32-bit Integer (the low
// 32 bits of the rounded value; 0 when it cannot be rounded at all).
// With rangeChecked, a value whose rounded result is not finite or lies outside the
// 32-bit signed range fires onOverflow with the arriving value instead.
class THIConvertor : public Element {
public:
    enum class EventInput { doConvert };
    enum class Mode : int { RealToInt };

    using Element::Element;

    Mode mode = Mode::RealToInt;
    bool rangeChecked = false;

    EventOutput onResult;
    EventOutput onOverflow;

    void onEvent(int input, TData& data) override;
};

} // namespace fli
