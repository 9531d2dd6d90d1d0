// Elements and the links between them.
//
// An element has event inputs (called by event links) and data outputs (read by data
// links). Each element kind names them in scoped enums of its own, `EventInput` and
// `DataOutput`, and a link takes only those: a bare number, or another kind's point, does
// not compile. An event link binds one output of an element (an EventOutput member) to one
// input of another; a data input (a DataInput member) binds to a source's data output.
// Both do nothing while the runtime's event dispatch is inert.
#pragma once

#include "Runtime.h"
#include "TData.h"

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <vector>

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
    // (pending values are taken from it); the caller does not reuse it. An element without
    // event inputs throws std::out_of_range: no typed link can reach it, so whoever calls
    // has the wrong element.
    virtual void onEvent(int input, TData& data);
    // A data read of output `output`. Elements that offer no such output answer Break.
    virtual void readData(int output, TData& out);

private:
    Runtime& runtime_;
};

// The number the runtime knows a typed point by. An element that counts some of its
// points when it is made (a hub's inputs, the channels of a channel-to-index) checks the
// point against its count, and a point it does not have throws std::out_of_range, so a
// wrong link fails as its scheme is built. A point that is not an enum (a test double's,
// which takes any number) carries its number.
template <class Owner, class Point> int pointNumber(const Owner& owner, Point point) {
    if constexpr (requires { owner.checkedPoint(point); }) {
        return owner.checkedPoint(point);
    } else if constexpr (std::is_enum_v<Point>) {
        return static_cast<int>(point);
    } else {
        return point.number;
    }
}

// A point named by its number: the untyped container and boundary number their points, and
// the typed ones over them name the points. Never a bare int, so a link by number is
// written as one.
struct NumberedPoint {
    explicit constexpr NumberedPoint(int point) : number(point) {}
    int number;
};

// Points an element counts when it is made (a hub's outputs, a format's arguments), by
// index from 0: an index beyond the count throws std::out_of_range.
template <class Point> class CountedPoints {
public:
    explicit CountedPoints(std::size_t count) : points_(count) {}

    Point& operator[](std::size_t index) { return points_.at(index); }
    const Point& operator[](std::size_t index) const { return points_.at(index); }
    std::size_t size() const { return points_.size(); }
    auto begin() { return points_.begin(); }
    auto end() { return points_.end(); }
    auto begin() const { return points_.begin(); }
    auto end() const { return points_.end(); }

private:
    std::vector<Point> points_;
};

// An event link: an element's output bound to one input of another element.
class EventOutput {
public:
    template <class Target> void connect(Target& target, typename Target::EventInput input) {
        input_ = pointNumber(target, input);
        target_ = &target;
    }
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
    template <class Source> void connect(Source& source, typename Source::DataOutput output) {
        output_ = pointNumber(source, output);
        source_ = &source;
    }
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

// An event sent straight to one of an element's inputs, and a straight read of one of its
// data outputs: for whoever drives a single element from outside a scheme (a tool, a test).
// Typed as links are.
template <class Target>
void sendTo(Target& target, typename Target::EventInput input, TData& data) {
    static_cast<Element&>(target).onEvent(pointNumber(target, input), data);
}
template <class Target>
void sendTo(Target& target, typename Target::EventInput input, TData&& data) {
    sendTo(target, input, data);
}
template <class Source>
void readFrom(Source& source, typename Source::DataOutput output, TData& out) {
    static_cast<Element&>(source).readData(pointNumber(source, output), out);
}

} // namespace fli
