/*
 * Reports peak resident memory at the first paint of a top-level window, then runs the probe's
 * follow-up.
 */
#include "FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// Peak resident memory from the VmHWM line of /proc/self/status, in KiB; 0 when unreadable or
// absent.
long peakResidentKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld", &kib) == 1) break;
    std::fclose(status);
    return kib;
}

} // namespace

__attribute__((noinline)) void reportFirstPaint() {
    std::printf("first-paint peak-kib=%ld\n", peakResidentKiB());
    std::fflush(stdout);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || done_) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow()) return false;
    done_ = true;
    watched->removeEventFilter(this);
    // A zero timer defers the report until the paint event has been handled.
    QTimer::singleShot(0, this, [this] {
        reportFirstPaint();
        then_();
    });
    return false;
}
