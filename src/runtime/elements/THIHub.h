// Fans one event out to several targets in a fixed order.
#pragma once

#include "runtime/Element.h"

namespace fli {

// Any input fires every output, first to last, each with its own copy of the arriving
// value. Outputs count from 0 here (the schemes' tables count hub points from 1: their
// "output 1" is onEvents[0]). A link to an input or an output beyond the hub's counts
// throws std::out_of_range as it is made.
// Re-entrant: when a chain fires the same hub again, that inner pass runs all outputs,
// then the outer pass carries on where it was.
class THIHub : public Element {
public:
    enum class EventInput { doEvent1, doEvent2, doEvent3, doEvent4 };

    THIHub(Runtime& runtime, int inputs, int outputs);

    const int inputCount;
    CountedPoints<EventOutput> onEvents;

    int checkedPoint(EventInput input) const;

    void onEvent(int input, TData& data) override;
};

} // namespace fli
