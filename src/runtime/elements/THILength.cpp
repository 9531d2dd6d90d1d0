/*
 * Implements THILength: the value read is converted to text and its byte count is fired as an
 * Integer.
 */
#include "THILength.h"

#include "runtime/Convert.h"

#include <cstdint>

namespace fli {

void THILength::onEvent(int input, TData& data) {
    if (input != doLength) return;
    const std::string text = toText(dataText.read(data));
    onLength.fire(TData::integer(static_cast<std::int32_t>(text.size())));
}

} // namespace fli
