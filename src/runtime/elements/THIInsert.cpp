/*
 * Implements THIInsert's doInsert, which reads the target and then the position from the arriving
 * value, in that order.
 */
#include "THIInsert.h"

#include "Setting.h"
#include "runtime/Convert.h"

#include <algorithm>
#include <cstdint>

namespace fli {

void THIInsert::onEvent(int input, TData& data) {
    if (input != doInsert) return;
    std::string target = toText(dataText.read(textSetting(text), data));
    if (target.empty()) return;
    const std::int64_t at = toInteger(dataPosition.read(integerSetting(position), data));
    // The position is clamped to 1..size+1. With "abc", position 0 becomes 1 (index 0) and 9
    // becomes 4 (index 3, an append).
    const std::int64_t clamped = std::clamp<std::int64_t>(at, 1, std::int64_t(target.size()) + 1);
    target.insert(std::size_t(clamped - 1), insertText);
    onResult.fire(TData::string(std::move(target)));
}

} // namespace fli
