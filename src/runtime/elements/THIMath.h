// The sum of two operands as an Integer.
#pragma once

#include "runtime/Element.h"

namespace fli {

// doOperation reads operand 1 and then operand 2 (the data input's linked source; else
// the operand's default unless it is 0; else the next value that came with the event;
// else Null), takes each as a real (Integer and Real by value, String by the lenient
// text reading, anything else 0), adds them in double precision, rounds to the nearest
// integer with halves to even, keeps the low 32 bits as the result and fires onResult
// with it as an Integer.
// With int32Checked, an operand beyond the double range, or a result that is not
// finite or does not fit a 32-bit signed integer, keeps the previous result and fires
// onOverflow with the arriving value instead.
class THIMath : public Element {
public:
    enum class EventInput { doOperation };
    enum class DataOutput { result };
    enum class Operation : int { Add }; // the one operation any scheme uses

    using Element::Element;

    Operation operation = Operation::Add;
    double op1 = 0.0;
    double op2 = 0.0;
    bool int32Checked = false;
    DataInput dataOp1;
    DataInput dataOp2;

    EventOutput onResult;   // Integer
    EventOutput onOverflow; // int32Checked only: the arriving value

    void onEvent(int input, TData& data) override;
    // result: the latest result as an Integer (0 before the first operation).
    void readData(int output, TData& out) override;

private:
    std::int32_t result_ = 0;
};

} // namespace fli
