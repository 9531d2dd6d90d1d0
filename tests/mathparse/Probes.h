// Small elements for driving a formula element in tests.
#pragma once

#include "runtime/Element.h"

#include <functional>
#include <vector>

namespace fli::test {

// A data source that answers every read with `value`, counting the reads; `answer`, when
// set, computes the answer from what the reader handed over.
class Source : public Element {
public:
    using Element::Element;
    TData value;
    std::function<void(TData&)> answer;
    int reads = 0;

    void readData(int, TData& out) override {
        ++reads;
        if (answer)
            answer(out);
        else
            out = value;
    }
};

// Records every value that arrives on its input 0.
class Capture : public Element {
public:
    using Element::Element;
    std::vector<TData> values;

    void onEvent(int, TData& data) override { values.push_back(data); }
};

} // namespace fli::test
