// A shared variable: a value cell that belongs to a name for the whole program.
#pragma once

#include "runtime/Element.h"

#include <string>

namespace fli {

// Every THIGlobalVar bound to the same name (ASCII letters compared lower-cased) reads
// and writes one cell of the Runtime, created empty on first use.
class THIGlobalVar : public Element {
public:
    enum class EventInput { doValue };
    enum class DataOutput { var };

    using Element::Element;

    std::string name;

    // Fired after a store, with the value stored.
    EventOutput onValue;

    // doValue stores the first value of the arriving chain (what follows it is dropped).
    void onEvent(int input, TData& data) override;
    // var: a copy of the cell (Null while nothing has been stored).
    void readData(int output, TData& out) override;
};

} // namespace fli
