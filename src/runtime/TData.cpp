#include "TData.h"

namespace fli {

TData& TData::assignChain(const TData& other) {
    if (this == &other) return *this;
    // Copy the chain node by node (a recursive copy could exhaust the stack on a long
    // chain), and build it before anything is replaced: `other` may be part of the
    // chain that this assignment frees.
    std::unique_ptr<TData> rest;
    std::unique_ptr<TData>* tail = &rest;
    for (const TData* p = other.next_.get(); p; p = p->next_.get()) {
        *tail = std::make_unique<TData>(p->first());
        tail = &(*tail)->next_;
    }
    type = other.type;
    idata = other.idata;
    sdata = other.sdata;
    rdata = other.rdata;
    object = other.object;
    next_ = std::move(rest);
    return *this;
}

void TData::append(TData value) {
    TData* last = this;
    while (last->next_)
        last = last->next_.get();
    last->next_ = std::make_unique<TData>(std::move(value));
}

TData TData::takeFirst() {
    TData head = first();
    if (next_) {
        std::unique_ptr<TData> rest = std::move(next_);
        *this = std::move(*rest);
    } else {
        *this = TData();
    }
    return head;
}

TData TData::first() const {
    TData d;
    d.type = type;
    d.idata = idata;
    d.sdata = sdata;
    d.rdata = rdata;
    d.object = object;
    return d;
}

// Unlinks the chain iteratively so that a long chain cannot exhaust the stack.
void TData::dropChain() {
    std::unique_ptr<TData> rest = std::move(next_);
    while (rest)
        rest = std::move(rest->next_);
}

} // namespace fli
