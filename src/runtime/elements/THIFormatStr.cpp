/*
 * Implements THIFormatStr: the constructor sizes dataStr to the argument count, and a negative
 * count gives no inputs. doFormat reads each input in order as text, then fills the mask.
 */
#include "THIFormatStr.h"

#include "runtime/Convert.h"
#include "runtime/TextMask.h"

namespace fli {

THIFormatStr::THIFormatStr(Runtime& runtime, int arguments)
    : Element(runtime), dataStr(arguments > 0 ? std::size_t(arguments) : 0) {}

void THIFormatStr::onEvent(int input, TData& data) {
    if (EventInput(input) != EventInput::doFormat) return;
    std::vector<std::string> args;
    args.reserve(dataStr.size());
    for (const DataInput& in : dataStr)
        args.push_back(toText(in.read(data)));

    onResult.fire(TData::string(fillMask(mask.bytes(), args)));
}

} // namespace fli
