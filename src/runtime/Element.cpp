/*
 * Gives Element's default answers to events and data reads, and DataInput's reads; each read first
 * checks that a source is linked and then that the runtime's dispatch is live before calling the
 * source's readData.
 */
#include "Element.h"

namespace fli {

void Element::onEvent(int, TData&) {
    throw std::out_of_range("an event at an element without event inputs");
}

void Element::readData(int, TData& out) {
    out = TData::breakValue();
}

TData DataInput::read() const {
    TData out;
    if (!source_) {
        out.type = DataType::Break;
    } else if (source_->runtime().dispatchLive()) {
        source_->readData(output_, out);
    }
    return out;
}

TData DataInput::ask(TData value) const {
    if (!source_) return TData::breakValue();
    if (!source_->runtime().dispatchLive()) return {};
    source_->readData(output_, value);
    return value;
}

TData DataInput::read(const TData& setting, TData& pending) const {
    if (source_) {
        if (!source_->runtime().dispatchLive()) return {};
        TData v = read();
        if (!v.isBreak()) return v;
    }
    // A linked source that answers Break falls through here, as an unlinked input does, so the
    // setting or pending values answer in its place.
    if (!setting.isNull()) return setting.first();
    return pending.takeFirst();
}

TData DataInput::read(TData& pending) const {
    static const TData none;
    return read(none, pending);
}

} // namespace fli
