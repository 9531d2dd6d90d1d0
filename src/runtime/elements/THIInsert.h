// Inserts a text into another.
#pragma once

#include "runtime/Element.h"

#include <string>

namespace fli {

// doInsert reads the target text (dataText, else `text` when not empty, else the
// arriving value) and, unless it is empty, the position (dataPosition, else `position`
// when not 0, else the next arriving value), then puts `insertText` into the target so
// that it starts at that 1-based position and fires onResult with the new String.
// A position below 1 inserts at the start, one past the end appends. An empty target
// fires nothing.
class THIInsert : public Element {
public:
    enum Input : int { doInsert };

    using Element::Element;

    std::string text;
    std::string insertText = ".";
    int position = 0;
    DataInput dataText;
    DataInput dataPosition;

    EventOutput onResult;

    void onEvent(int input, TData& data) override;
};

} // namespace fli
