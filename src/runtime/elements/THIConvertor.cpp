/*
 * Converts an arriving value to a 32-bit Integer, either range-checked with half-to-even rounding
 * or through the unchecked conversion.
 */
#include "THIConvertor.h"

#include "formula/NumberText.h"
#include "runtime/Convert.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace fli {

void THIConvertor::onEvent(int input, TData& data) {
    if (EventInput(input) != EventInput::doConvert) return;
    const std::optional<double> value = toRealChecked(data);
    if (rangeChecked) {
        // An unreadable value gets 0 here only so that the expression is defined; fits is false
        // for it anyway, so it goes to onOverflow.
        const double rounded = value ? roundHalfEven(*value) : 0.0;
        const bool fits = value && std::isfinite(rounded) &&
                          rounded >= double(std::numeric_limits<std::int32_t>::min()) &&
                          rounded <= double(std::numeric_limits<std::int32_t>::max());
        if (!fits) {
            onOverflow.fire(data);
            return;
        }
        onResult.fire(TData::integer(static_cast<std::int32_t>(rounded)));
        return;
    }
    onResult.fire(TData::integer(toInteger(TData::real(value.value_or(0.0)))));
}

} // namespace fli
