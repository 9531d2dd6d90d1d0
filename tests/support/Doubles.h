// The test doubles every test program shares (plain C++, no Qt): an element that records
// the events it gets, one that answers data reads, and helpers for chains of values.
#pragma once

#include "runtime/Convert.h"
#include "runtime/Element.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace fli::test {

// A fresh Runtime with the event dispatch live, as while the main window runs.
struct LiveRuntime {
    Runtime runtime;
    LiveRuntime() { runtime.setDispatchLive(true); }
};

// A double's point: any number, so that a test links to whichever input or output it
// watches by that number.
struct AnyPoint {
    AnyPoint(int point) : number(point) {}
    int number;
};

// Whether a link to `target`'s point compiles: for checks at compile time that a wrong
// link does not.
template <class Target, class Point>
constexpr bool eventLinkable = requires(EventOutput& link, Target& target, Point point) {
    link.connect(target, point);
};
template <class Source, class Point>
constexpr bool dataLinkable = requires(DataInput& link, Source& source, Point point) {
    link.connect(source, point);
};

// One read of an element's data output, as a link makes it.
template <class Source> TData readOf(Source& source, typename Source::DataOutput output) {
    TData out;
    readFrom(source, output, out);
    return out;
}

// Records every event that reaches it, with the input it came to.
class Recorder : public Element {
public:
    struct Call {
        int input;
        TData data;
    };

    using EventInput = AnyPoint;

    using Element::Element;

    std::vector<Call> calls;
    // Runs after each call has been recorded, inside the event, while the element that
    // fired it still waits (to look around, or to fire further events from inside a chain).
    std::function<void(int input, TData& data)> then;

    void onEvent(int input, TData& data) override {
        calls.push_back({input, data});
        if (then) then(input, data);
    }

    // The inputs the events came to, in order.
    std::vector<int> inputs() const {
        std::vector<int> out;
        for (const Call& c : calls)
            out.push_back(c.input);
        return out;
    }
    // The values received, in order.
    std::vector<TData> values() const {
        std::vector<TData> out;
        for (const Call& c : calls)
            out.push_back(c.data);
        return out;
    }
    // The texts of the values received, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Call& c : calls)
            out.push_back(toText(c.data));
        return out;
    }
    const TData& last() const { return calls.back().data; }
};

// Answers every data read with `value`, or, when `answer` is set, with what `answer`
// makes of what the reader handed over (it may also act from inside the read). Counts
// the reads and notes the output asked for.
class Source : public Element {
public:
    using DataOutput = AnyPoint;

    explicit Source(Runtime& runtime, TData value = {})
        : Element(runtime), value(std::move(value)) {}

    TData value;
    std::function<void(TData& out)> answer;
    int reads = 0;
    int lastOutput = -1;

    void readData(int output, TData& out) override {
        ++reads;
        lastOutput = output;
        if (answer)
            answer(out);
        else
            out = value;
    }
};

// A chain of values travelling together, built from its members in order.
inline TData chain(std::initializer_list<TData> values) {
    TData out;
    bool first = true;
    for (const TData& v : values) {
        if (first) {
            out = v;
            first = false;
        } else {
            out.append(v);
        }
    }
    return out;
}

// The values of a chain, in order.
inline std::vector<TData> members(const TData& d) {
    std::vector<TData> out;
    for (const TData* p = &d; p; p = p->next())
        out.push_back(p->first());
    return out;
}

} // namespace fli::test
