#include "QtDesktop.h"

#include "runtime/Cp1251.h"
#include "widgets/core/QtText.h"
#include "widgets/core/VisualElement.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace fli {

void qtMessageBox(Element* owner, std::string_view caption, std::string_view text) {
    QWidget* parent = nullptr;
    if (auto* visual = dynamic_cast<VisualElement*>(owner); visual && visual->widget()) {
        parent = visual->widget()->window();
    }
    QMessageBox box(parent);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(toQString(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
}

void qtShellOpen(std::string_view verb, std::string_view file, std::string_view, int) {
    if (asciiLower(verb) != "open") return;
    // Only addresses that a browser or mail program opens: a file name could start a
    // program, and nothing in this program asks for that.
    const QUrl url = QUrl(toQString(file).trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
                     !url.host().isEmpty();
    const bool mail = scheme == QLatin1String("mailto") && !url.path().isEmpty();
    if (!url.isValid() || !(web || mail)) return;
    QDesktopServices::openUrl(url);
}

void installQtDesktop(Runtime& runtime) {
    runtime.setMessageBox(qtMessageBox);
    runtime.setShellOpen(qtShellOpen);
}

} // namespace fli
