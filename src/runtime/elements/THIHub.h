// Fans one event out to several targets in a fixed order.
#pragma once

#include "runtime/Element.h"

#include <vector>

namespace fli {

// Any input fires every output, first to last, each with its own copy of the arriving
// value. Inputs and outputs count from 0 here (the schemes' tables count hub points
// from 1: their "input 3" is doEvent3 == 2, their "output 1" is onEvents[0]).
// Re-entrant: when a chain fires the same hub again, that inner pass runs all outputs,
// then the outer pass carries on where it was.
class THIHub : public Element {
public:
    enum Input : int { doEvent1, doEvent2, doEvent3, doEvent4 };

    THIHub(Runtime& runtime, int inputs, int outputs);

    int inputCount;
    std::vector<EventOutput> onEvents;

    void onEvent(int input, TData& data) override;
};

} // namespace fli
