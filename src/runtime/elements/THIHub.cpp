#include "THIHub.h"

namespace fli {

THIHub::THIHub(Runtime& runtime, int inputs, int outputs)
    : Element(runtime), inputCount(inputs), onEvents(outputs > 0 ? std::size_t(outputs) : 0) {}

void THIHub::onEvent(int input, TData& data) {
    if (input < 0 || input >= inputCount) return;
    // `data` itself is never handed on, so every output starts from the value as it
    // arrived, whatever an earlier target consumed from its own copy.
    for (std::size_t i = 0; i < onEvents.size(); ++i) {
        TData copy = data;
        onEvents[i].fire(copy);
    }
}

} // namespace fli
