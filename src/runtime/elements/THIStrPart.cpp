/*
 * Implements THIStrPart: doSplit cuts at the first separator only, so "a=b=c" with "=" gives "a"
 * on onLeft and "b=c" on onRight.
 */
#include "THIStrPart.h"

#include "runtime/Convert.h"

namespace fli {

void THIStrPart::onEvent(int input, TData& data) {
    if (EventInput(input) != EventInput::doSplit || separator.empty()) return;
    const std::string text = toText(data);
    const std::size_t at = text.find(separator);
    if (at == std::string::npos) return;
    onLeft.fire(TData::string(text.substr(0, at)));
    onRight.fire(TData::string(text.substr(at + separator.size())));
}

} // namespace fli
