#include "THIFor.h"

#include "runtime/Convert.h"

#include <cstdint>

namespace fli {

void THIFor::onEvent(int input, TData&) {
    switch (static_cast<EventInput>(input)) {
    case EventInput::doStart:
        run();
        break;
    case EventInput::doStop:
        stopRequested_ = true;
        break;
    default:
        break;
    }
}

void THIFor::run() {
    // The arriving value is not used, so the reads get no pending values either.
    TData none;
    const std::int32_t first = toInteger(dataStart.read(TData::integer(start), none));
    const std::int32_t last = toInteger(dataEnd.read(TData::integer(end), none));
    stopRequested_ = false;
    if (step != 0) {
        // 64 bits, so that a step past the end of the 32-bit range cannot wrap around.
        for (std::int64_t pos = first;; pos += step) {
            const bool inside = step > 0 ? (includeEnd ? pos <= last : pos < last)
                                         : (includeEnd ? pos >= last : pos > last);
            if (!inside) break;
            position_ = static_cast<std::int32_t>(pos);
            onStep.fire(TData::integer(position_));
            if (stopRequested_ || !runtime().dispatchLive()) break;
        }
    }
    stopRequested_ = false;
    onStop.fire(TData());
}

void THIFor::readData(int output, TData& out) {
    if (DataOutput(output) != DataOutput::position) {
        Element::readData(output, out);
        return;
    }
    out = TData::integer(position_);
}

} // namespace fli
