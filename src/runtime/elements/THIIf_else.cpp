/*
 * Implements THIIf_else: doCompare reads both operands and picks an integer or a real comparison.
 * It then fires one of two outputs with the value as it arrived.
 */
#include "THIIf_else.h"

#include "runtime/Convert.h"

namespace fli {
namespace {

template <typename T> bool holds(THIIf_else::Comparison c, T a, T b) {
    using C = THIIf_else::Comparison;
    switch (c) {
    case C::Equal:
        return a == b;
    case C::Greater:
        return a > b;
    case C::Less:
        return a < b;
    case C::NotEqual:
        return a != b;
    case C::GreaterOrEqual:
        return a >= b;
    case C::LessOrEqual:
        return a <= b;
    }
    return false;
}

} // namespace

void THIIf_else::onEvent(int input, TData& data) {
    if (EventInput(input) != EventInput::doCompare) return;
    // Both reads consume from this one working copy. Without a link or a setting, the first
    // operand takes the first arriving value and the second takes the next.
    TData pending = data;
    const TData a = dataOp1.read(op1, pending);
    const TData b = dataOp2.read(op2, pending);
    const bool result = a.type == DataType::Integer && b.type == DataType::Integer
                            ? holds(comparison, a.idata, b.idata)
                            : holds(comparison, toReal(a), toReal(b));
    // A fresh copy of the untouched data goes out, not the partly consumed working copy.
    TData copy = data;
    (result ? onTrue : onFalse).fire(copy);
}

} // namespace fli
