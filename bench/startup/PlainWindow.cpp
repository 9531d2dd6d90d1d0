// The yardstick of the start-up benchmark: a plain Qt Widgets window with the same kinds of
// controls the calculator shows at start (three captioned line edits holding text and a
// push button), built the same way. At its first paint it prints the line the calculator's
// start-up probe prints, from a function of the same name, and quits.
#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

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

// Named as the calculator's, so that scripts/bench-startup counts both up to the same call.
__attribute__((noinline)) void reportFirstPaint() {
    std::printf("first-paint peak-kib=%ld\n", peakResidentKiB());
    std::fflush(stdout);
}

namespace {

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [] {
                reportFirstPaint();
                QCoreApplication::quit();
            });
        }
        return false;
    }
};

} // namespace

// The window's parts as members, each with its caption in the form.
class PlainWindow : public QWidget {
public:
    PlainWindow() {
        setWindowTitle(QStringLiteral("Plain window"));
        form_.addRow(QStringLiteral("Sum"), &sum_);
        form_.addRow(QStringLiteral("Percent"), &percent_);
        form_.addRow(QStringLiteral("Months"), &months_);
        form_.addRow(&ok_);
    }

private:
    QFormLayout form_{this};
    QLineEdit sum_{QStringLiteral("10000")};
    QLineEdit percent_{QStringLiteral("20%")};
    QLineEdit months_{QStringLiteral("12")};
    QPushButton ok_{QStringLiteral("OK")};
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PlainWindow window;
    FirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
