// A fixed list of strings with a current one.
#pragma once

#include "runtime/Cp1251.h"
#include "runtime/Element.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fli {

// The items are the lines of `strings` (split at CR LF; a lone CR or LF also ends a
// line; a line break at the very end adds no empty item). doSelect reads the index
// (its data input, falling back to the arriving value), makes that item the current
// string and fires onSelected with it. An index outside the list changes nothing and
// fires nothing. At start the current index is -1 and the current string empty.
class THIStrList : public Element {
public:
    enum class EventInput { doSelect };
    enum class DataOutput { currentString, currentIndex };

    using Element::Element;

    Cp1251Text strings; // the list, a line each
    DataInput dataIndex;

    EventOutput onSelected; // String

    void onEvent(int input, TData& data) override;
    // currentString: a String (empty before the first selection); currentIndex: an Integer.
    void readData(int output, TData& out) override;

    // The items of `strings`, in order.
    std::vector<std::string> items() const;

private:
    std::int32_t index_ = -1;
    std::string current_;
};

} // namespace fli
