// Compares two values and takes one of two ways.
#pragma once

#include "runtime/Element.h"

namespace fli {

// doCompare reads the first operand (dataOp1: linked source, else `op1` when not Null,
// else the arriving value) and then the second (dataOp2, else `op2`, else the next
// arriving value). Two Integers compare as integers; any other pair compares as reals
// (Integer and Real by value, String by the lenient text reading, anything else 0).
// When the comparison holds onTrue fires, else onFalse, each with an unchanged copy of
// the value that arrived.
class THIIf_else : public Element {
public:
    enum class EventInput { doCompare };
    enum class Comparison : int { Equal, Greater, Less, NotEqual, GreaterOrEqual, LessOrEqual };

    using Element::Element;

    Comparison comparison = Comparison::Equal;
    TData op1;
    TData op2;
    DataInput dataOp1;
    DataInput dataOp2;

    EventOutput onTrue;
    EventOutput onFalse;

    void onEvent(int input, TData& data) override;
};

} // namespace fli
