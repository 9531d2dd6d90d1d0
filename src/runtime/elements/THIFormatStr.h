// Builds a text from a mask and numbered arguments.
#pragma once

#include "runtime/Cp1251.h"
#include "runtime/Element.h"

#include <string>
#include <vector>

namespace fli {

// doFormat reads arguments 1..N in that order (a linked source unless it answers Break,
// else the first value that came with the event, consumed, else Null), then replaces
// each placeholder of the mask by its argument as text and fires onResult with the
// String. A placeholder is "%" followed by a run of digits that spells an argument
// number 1..N without a leading zero; anything else ("%12" with three arguments,
// "%0", "%x", a lone "%") stays as written. Argument texts are not scanned again.
class THIFormatStr : public Element {
public:
    enum class EventInput { doFormat };

    THIFormatStr(Runtime& runtime, int arguments);

    Cp1251Text mask;
    // dataStr[0] is argument %1.
    CountedPoints<DataInput> dataStr;

    EventOutput onResult;

    void onEvent(int input, TData& data) override;
};

} // namespace fli
