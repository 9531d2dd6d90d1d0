// The first-paint probe of fli2011-probe and of the start-up benchmark's plain window: the
// report of the first paint, and what makes it. Not part of the shipped program.
#pragma once

#include <QObject>

#include <functional>

// Prints "first-paint peak-kib=N" (the peak resident memory so far) on standard output.
// scripts/bench-startup stops counting instructions at this call, in both programs.
void reportFirstPaint();

// Watches for the first paint of a top-level window: then, once the paint is done, reports
// it and runs `then` (which ends the program).
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(std::function<void()> then) : then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> then_;
    bool done_ = false;
};
