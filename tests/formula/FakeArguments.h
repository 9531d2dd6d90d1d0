// An argument provider for evaluator tests: fixed numbers, one array, one matrix and a
// call answer, with a log of every request in the order the evaluator made it.
#pragma once

#include "formula/ArgumentProvider.h"

#include <map>
#include <string>
#include <vector>

namespace fli::formula::test {

struct FakeArguments : ArgumentProvider {
    std::vector<Number> values;    // '%1' is values[0]
    bool hasArray = false;         // every argument offers the same array ...
    bool hasMatrix = false;        // ... and matrix
    Number item = Number::of(7.0); // what array, matrix and call reads answer
    std::vector<std::string> log;  // the requests, in order

    Number argument(int i) override {
        log.push_back("arg " + std::to_string(i));
        return i <= int(values.size()) ? values[i - 1] : Number::of(0.0);
    }
    Collection array(int i) override {
        log.push_back("array " + std::to_string(i));
        return {hasArray ? this : nullptr};
    }
    Number arrayItem(Collection, double x) override {
        log.push_back("item " + std::to_string(x));
        return item;
    }
    Collection matrix(int i) override {
        log.push_back("matrix " + std::to_string(i));
        return {hasMatrix ? this : nullptr};
    }
    Number matrixCell(Collection, std::int32_t x, std::int32_t y) override {
        log.push_back("cell " + std::to_string(x) + "," + std::to_string(y));
        return item;
    }
    Number call(int i, double x) override {
        log.push_back("call " + std::to_string(i) + " " + std::to_string(x));
        return item;
    }
};

} // namespace fli::formula::test
