#include "THIHub.h"

namespace fli {

THIHub::THIHub(Runtime& runtime, int inputs, int outputs)
    : Element(runtime), inputCount(inputs), onEvents(outputs > 0 ? std::size_t(outputs) : 0) {}

int THIHub::checkedPoint(EventInput input) const {
    const int number = static_cast<int>(input);
    if (number >= inputCount) throw std::out_of_range("a hub input beyond the hub's count");
    return number;
}

void THIHub::onEvent(int input, TData& data) {
    if (input < 0 || input >= inputCount) throw std::out_of_range("a hub input beyond its count");
    // `data` itself is never handed on, so every output starts from the value as it
    // arrived, whatever an earlier target consumed from its own copy.
    for (const EventOutput& output : onEvents) {
        TData copy = data;
        output.fire(copy);
    }
}

} // namespace fli
