/*
 * Implements THIMath: doOperation reads both operands with the arriving value as fallback and adds
 * them. It rounds half to even and fires the 32-bit result, which the result output also answers.
 */
#include "THIMath.h"

#include "Setting.h"
#include "formula/NumberText.h"
#include "runtime/Convert.h"

#include <cmath>
#include <limits>

namespace fli {

void THIMath::onEvent(int input, TData& data) {
    if (EventInput(input) != EventInput::doOperation) return;
    const std::optional<double> a = toRealChecked(dataOp1.read(realSetting(op1), data));
    const std::optional<double> b = toRealChecked(dataOp2.read(realSetting(op2), data));
    // An empty optional means an operand beyond the double range. Unchecked, that operand counts
    // as 0.
    if (int32Checked && (!a || !b)) {
        onOverflow.fire(data);
        return;
    }
    const double x = a.value_or(0.0);
    const double y = b.value_or(0.0);
    const double value = x + y;
    // An empty answer here means the sum had no 64-bit integer value; checked, it goes to
    // onOverflow.
    const std::optional<std::int64_t> rounded = toInt64HalfEven(value);
    if (int32Checked && (!rounded || *rounded < std::numeric_limits<std::int32_t>::min() ||
                         *rounded > std::numeric_limits<std::int32_t>::max())) {
        onOverflow.fire(data);
        return;
    }
    // Beyond the 64-bit range there are no low bits to keep: 0.
    result_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(rounded.value_or(0)));
    onResult.fire(TData::integer(result_));
}

void THIMath::readData(int output, TData& out) {
    if (DataOutput(output) != DataOutput::result) {
        Element::readData(output, out);
        return;
    }
    out = TData::integer(result_);
}

} // namespace fli
