// Test doubles for the element runtime: an element that records the events it gets,
// and one that answers data reads with a value the test sets.
#pragma once

#include "runtime/Convert.h"
#include "runtime/Element.h"

#include <functional>
#include <string>
#include <vector>

namespace fli::test {

// A fresh Runtime with the event dispatch live, as while the main window runs.
struct LiveRuntime {
    Runtime runtime;
    LiveRuntime() { runtime.setDispatchLive(true); }
};

class Recorder : public Element {
public:
    struct Call {
        int input;
        TData data;
    };

    using Element::Element;

    std::vector<Call> calls;
    // Runs after each call has been recorded (to fire further events from inside a chain).
    std::function<void(int input, TData& data)> then;

    void onEvent(int input, TData& data) override {
        calls.push_back({input, data});
        if (then) then(input, data);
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

class Source : public Element {
public:
    explicit Source(Runtime& runtime, TData answer = {})
        : Element(runtime), value(std::move(answer)) {}

    TData value;
    int reads = 0;
    int lastOutput = -1;

    void readData(int output, TData& out) override {
        ++reads;
        lastOutput = output;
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
