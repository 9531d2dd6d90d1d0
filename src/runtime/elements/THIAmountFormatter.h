// The number formatting of the table and the read-out, as an element.
#pragma once

#include "runtime/AmountText.h"
#include "runtime/Element.h"

namespace fli {

// The display text of an amount. An Integer is grouped in threes from the right with
// the style's group mark ("." in the program's own style) over all its digits, the sign in front
// (1234567890 -> '1.234.567.890', -1234 -> '-1.234'); one of at most three digits comes back as the
// Integer itself. Any other kind is taken as text and gets "." before its last three characters
// when it is longer than three, and one more before its last six when longer than six
// ('1000.5' -> '100.0.5'); a text of at most three characters comes back unchanged,
// with its own kind. Only the first value of a chain is formatted.
TData formatAmount(const TData& value, NumberStyle style);

// Formats what arrives and fires the result once, on the same call chain: the one working
// element of both number formatting sub-schemes.
class THIAmountFormatter : public Element {
public:
    using Element::Element;
    enum class EventInput { doFormat };
    NumberStyle style; // the person's language's marks: the scheme sets the runtime's
    EventOutput onResult;
    void onEvent(int input, TData& data) override;
};

} // namespace fli
