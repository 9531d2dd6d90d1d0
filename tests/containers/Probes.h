// Small elements that the container tests build their sub-schemes from: each notes its
// own destruction in a shared log, so that tests can check the order.
#pragma once

#include "runtime/Element.h"
#include "runtime/containers/THIEditMultiEx.h"
#include "support/Doubles.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fli::test {

using Log = std::vector<std::string>;

// Writes `name` into the log when its holder is destroyed.
class Tomb {
public:
    Tomb(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
    ~Tomb() {
        if (log_) log_->push_back(name_);
    }
    Tomb(const Tomb&) = delete;
    Tomb& operator=(const Tomb&) = delete;

private:
    Log* log_;
    std::string name_;
};

// Records what arrives, runs `action`, then fires onFirst with a copy and onSecond with
// the value (a two-output hub).
class Relay : public Element {
public:
    Relay(Runtime& rt, Log* log = nullptr, std::string name = {})
        : Element(rt), tomb_(log, std::move(name)) {}
    using EventInput = AnyPoint;
    std::vector<TData> received;
    std::function<void(TData&)> action;
    EventOutput onFirst;
    EventOutput onSecond;
    void onEvent(int, TData& data) override {
        received.push_back(data.first());
        if (action) action(data);
        TData copy = data;
        onFirst.fire(copy);
        onSecond.fire(data);
    }

private:
    Tomb tomb_;
};

// On an event reads its data input the usual way (source, else its setting, else the
// value that came with the event) and fires the value read.
class Reader : public Element {
public:
    Reader(Runtime& rt, Log* log = nullptr, std::string name = {})
        : Element(rt), tomb_(log, std::move(name)) {}
    using EventInput = AnyPoint;
    DataInput value;
    TData setting;
    EventOutput onResult;
    void onEvent(int, TData& data) override { onResult.fire(value.read(setting, data)); }

private:
    Tomb tomb_;
};

class LoggedBoundary : public THIEditMultiEx {
public:
    LoggedBoundary(Runtime& rt, Log* log, std::string name)
        : THIEditMultiEx(rt), tomb_(log, std::move(name)) {}

private:
    Tomb tomb_;
};

// Stands in for a window or panel element as a visual root.
class LoggedRoot : public Element {
public:
    LoggedRoot(Runtime& rt, Log* log, std::string name)
        : Element(rt), tomb_(log, std::move(name)) {}

private:
    Tomb tomb_;
};

} // namespace fli::test
