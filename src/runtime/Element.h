// Elements and the links between them.
//
// An element has numbered event inputs (called by event links) and numbered data
// outputs (read by data links). Each element kind names its points in enums of its own.
// An event link binds one output of an element to one input of another; a data input
// binds one data input to a source's data output. Both do nothing while the runtime's
// event dispatch is inert.
#pragma once

#include "Runtime.h"
#include "TData.h"

namespace fli {

class Element {
public:
    explicit Element(Runtime& runtime) : runtime_(runtime) {
        if (Runtime::ElementLog* log = runtime.elementLog()) log->created.push_back(this);
    }
    virtual ~Element() {
        if (Runtime::ElementLog* log = runtime_.elementLog()) log->freed.push_back(this);
    }
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    Runtime& runtime() const { return runtime_; }

    // An event arriving at input `input`. The value is the callee's to consume
    // (pending values are taken from it); the caller does not reuse it.
    virtual void onEvent(int input, TData& data);
    // A data read of output `output`. Elements that offer no such output answer Break.
    virtual void readData(int output, TData& out);

private:
    Runtime& runtime_;
};

// An event link: an element's output bound to one input of another element.
class EventOutput {
public:
    void connect(Element& target, int input) {
        target_ = &target;
        input_ = input;
    }
    // A link to an element that names its inputs in a scoped enum of its own (a container,
    // a boundary element): only a point of that enum is accepted, neither another's point
    // nor a bare number, so a link to a point the target does not have does not compile.
    template <class Target> void connect(Target& target, typename Target::EventInput input) {
        connect(static_cast<Element&>(target), static_cast<int>(input));
    }
    template <class Target>
    requires requires { typename Target::EventInput; }
    void connect(Target& target, int input) = delete;
    void disconnect() { target_ = nullptr; }
    bool linked() const { return target_ != nullptr; }

    // Calls the linked input at once, on this stack. Unlinked, or while the dispatch is
    // inert, nothing happens.
    void fire(TData& data) const {
        if (target_ && target_->runtime().dispatchLive()) target_->onEvent(input_, data);
    }
    void fire(TData&& data) const { fire(data); }

private:
    Element* target_ = nullptr;
    int input_ = 0;
};

// A data input: where an element's input reads its value from.
class DataInput {
public:
    void connect(Element& source, int output) {
        source_ = &source;
        output_ = output;
    }
    // As EventOutput's: a source that names its data outputs in a scoped enum of its own
    // is linked by that enum only.
    template <class Source> void connect(Source& source, typename Source::DataOutput output) {
        connect(static_cast<Element&>(source), static_cast<int>(output));
    }
    template <class Source>
    requires requires { typename Source::DataOutput; }
    void connect(Source& source, int output) = delete;
    void disconnect() { source_ = nullptr; }
    bool linked() const { return source_ != nullptr; }
    // The element this input reads from; null when unlinked.
    Element* source() const { return source_; }

    // The source's answer; Break when unlinked; an empty value while the dispatch is inert.
    TData read() const;
    // As read(), answered into `out` (whatever it held is dropped first), so that an
    // element that reads often can reuse one value and its text storage.
    // Inline: the formula element reads its arguments through here on every calculation.
    void readInto(TData& out) const {
        out.reset();
        if (!source_) {
            out.type = DataType::Break;
        } else if (source_->runtime().dispatchLive()) {
            source_->readData(output_, out);
        }
    }

    // The full read of a data input: the linked source unless it answers Break, then the
    // element's own `setting` when it is not empty (Null), then the first of the values
    // that came with the triggering event (consumed from `pending`), then Null.
    TData read(const TData& setting, TData& pending) const;
    // As above for an input that has no setting of its own.
    TData read(TData& pending) const;

    // Hands `value` to the source's data output, which may replace it with its answer.
    // Break when unlinked; an empty value while the dispatch is inert.
    TData ask(TData value) const;

private:
    Element* source_ = nullptr;
    int output_ = 0;
};

} // namespace fli
