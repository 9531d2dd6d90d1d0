/*
 * Routes a sub-scheme's outward events and data reads to its container by number; once the
 * boundary is cut loose, events are dropped and reads answer Break.
 */
#include "THIEditMultiEx.h"

#include "THIMultiElementEx.h"

namespace fli {

const EventOutput* THIEditMultiEx::findWorkLink(int index) const {
    if (index < 0 || std::size_t(index) >= workLinks_.size()) return nullptr;
    return &workLinks_[std::size_t(index)];
}

void THIEditMultiEx::onEvent(int output, TData& data) {
    if (!container_) return;
    // Keeps deleteInstance from freeing this instance while the event is still running.
    THIMultiElementEx::Crossing crossing(*this);
    container_->fireOutput(output, data);
}

void THIEditMultiEx::readData(int point, TData& out) {
    if (!container_) {
        out = TData::breakValue();
        return;
    }
    THIMultiElementEx::Crossing crossing(*this);
    container_->readPoint(point, out);
}

} // namespace fli
