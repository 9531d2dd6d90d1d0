// The yardstick of the start-up benchmark: a plain Qt Widgets window with the same kinds of
// controls the calculator shows at start (three captioned line edits holding text and a
// push button), built the same way. At its first paint it prints the line the calculator's
// probe prints, from the same function, and quits.
#include "FirstPaint.h"

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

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
    FirstPaintProbe probe([] { QCoreApplication::quit(); });
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
