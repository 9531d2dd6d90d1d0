// A counting loop.
#pragma once

#include "runtime/Element.h"

#include <cstdint>

namespace fli {

// doStart runs position = start, start + step, ... while position <= end (< end when
// the end is not included), firing onStep with each position as an Integer, then fires
// onStop. A negative step counts down (while position >= end); a step of 0 runs nothing.
// The value that arrives with doStart is ignored. doStop, sent from inside a step,
// ends the loop after that step. The loop also ends when the event dispatch goes inert.
class THIFor : public Element {
public:
    enum class EventInput { doStart, doStop };
    enum class DataOutput { position };

    using Element::Element;

    int start = 0;
    int end = 10;
    int step = 1;
    bool includeEnd = false;

    DataInput dataStart; // falls back to `start`
    DataInput dataEnd;   // falls back to `end`; an empty answer counts as 0

    EventOutput onStep; // Integer position
    EventOutput onStop; // Null, when the loop has ended

    void onEvent(int input, TData& data) override;
    // position: the position of the latest step as an Integer (0 before the first run).
    void readData(int output, TData& out) override;

private:
    void run();

    std::int32_t position_ = 0;
    bool stopRequested_ = false;
};

} // namespace fli
