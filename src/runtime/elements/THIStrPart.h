// Splits a text at a separator.
#pragma once

#include "runtime/Element.h"

#include <string>

namespace fli {

// doSplit takes the arriving value as text. When it contains the separator, onLeft
// fires with the text before the first separator, then onRight with the text after it
// (both Strings); when it does not, or the separator is empty, nothing fires.
class THIStrPart : public Element {
public:
    enum class EventInput { doSplit };
    enum class Mode : int { LeftFirst };

    using Element::Element;

    std::string separator;
    Mode mode = Mode::LeftFirst;

    EventOutput onLeft;
    EventOutput onRight;

    void onEvent(int input, TData& data) override;
};

} // namespace fli
