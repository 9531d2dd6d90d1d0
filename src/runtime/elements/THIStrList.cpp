/*
 * Implements THIStrList: items() splits `strings` anew on every doSelect. The selected index and
 * text are kept for the two data outputs.
 */
#include "THIStrList.h"

#include "runtime/Convert.h"

namespace fli {

std::vector<std::string> THIStrList::items() const {
    std::vector<std::string> out;
    std::string line;
    bool open = false; // a line has begun that no break has ended yet
    const std::string& strings = this->strings.bytes();
    for (std::size_t i = 0; i < strings.size(); ++i) {
        const char c = strings[i];
        if (c == '\r' || c == '\n') {
            // A break always ends a line, even an empty one: "a\n\nb" gives "a", "" and "b".
            out.push_back(std::move(line));
            line.clear();
            open = false;
            // CR LF counts as a single break, so "a\r\nb" gives two items, not three.
            if (c == '\r' && i + 1 < strings.size() && strings[i + 1] == '\n') ++i;
        } else {
            line.push_back(c);
            open = true;
        }
    }
    // Text after the last break adds an item only if there is some, so "a\n" gives just "a".
    if (open) out.push_back(std::move(line));
    return out;
}

void THIStrList::onEvent(int input, TData& data) {
    if (EventInput(input) != EventInput::doSelect) return;
    const std::int32_t index = toInteger(dataIndex.read(data));
    std::vector<std::string> list = items();
    // An out-of-range index returns before index_ and current_ change, so the outputs keep the
    // previous selection.
    if (index < 0 || std::size_t(index) >= list.size()) return;
    index_ = index;
    current_ = std::move(list[std::size_t(index)]);
    onSelected.fire(TData::string(current_));
}

void THIStrList::readData(int output, TData& out) {
    switch (static_cast<DataOutput>(output)) {
    case DataOutput::currentString:
        out = TData::string(current_);
        break;
    case DataOutput::currentIndex:
        out = TData::integer(index_);
        break;
    default:
        Element::readData(output, out);
        break;
    }
}

} // namespace fli
