#include "THIAmountFormatter.h"

#include "runtime/AmountText.h"
#include "runtime/Convert.h"

namespace fli {

TData formatAmount(const TData& value, NumberStyle style) {
    if (value.type == DataType::Integer) {
        // One of at most three digits stays the Integer it was.
        if (value.idata > -1000 && value.idata < 1000) return value.first();
        return TData::string(groupedAmount(value.idata, style));
    }
    // Texts and the kinds no caller sends: the separators go by length alone.
    std::string text = toText(value);
    if (text.size() <= 3) return value.first();
    if (text.size() > 6) text.insert(text.size() - 6, 1, style.groupMark);
    text.insert(text.size() - 3, 1, style.groupMark);
    return TData::string(std::move(text));
}

void THIAmountFormatter::onEvent(int input, TData& data) {
    if (EventInput(input) == EventInput::doFormat) onResult.fire(formatAmount(data, style));
}

} // namespace fli
