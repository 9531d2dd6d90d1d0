#include "VisualElement.h"

#include "QtText.h"

#include <QFontDatabase>

#include <utility>

namespace fli {

VisualElement::~VisualElement() {
    if (pendingBuild_) *pendingBuild_ = nullptr;
    delete widget_.data();
}

void VisualElement::waitForBuild(const std::vector<VisualElement*>& waiting,
                                 std::function<void()> build) {
    auto pending = std::make_shared<std::function<void()>>(std::move(build));
    for (VisualElement* element : waiting)
        element->pendingBuild_ = pending;
}

void VisualElement::buildPendingControls() {
    // Taken before it runs: the elements it initialises ask for their controls on the way.
    const std::shared_ptr<std::function<void()>> pending = std::move(pendingBuild_);
    if (pending && *pending) std::exchange(*pending, nullptr)();
}

void VisualElement::setWidget(QWidget* widget) {
    widget_ = widget;
    if (widget_ && !hint.empty()) widget_->setToolTip(toQString(hint));
}

QFont toQFont(const TFontRec& f) {
    // A family the machine lacks is asked for by its substitute's name: Qt then finds the
    // face at once, instead of failing on the missing name and sorting the machine's
    // fallback fonts for it afresh at every size and weight.
    QFont font(QFont::substitute(toQString(f.name)));
    font.setPixelSize(fontPixelHeight(f.size));
    font.setBold((f.style & fsBold) != 0);
    font.setItalic((f.style & fsItalic) != 0);
    font.setUnderline((f.style & fsUnderline) != 0);
    font.setStrikeOut((f.style & fsStrikeOut) != 0);
    return font;
}

QColor toQColor(Color c) {
    if (isSystemColor(c)) {
        // The classic desktop's system colours, fixed so that every picture the program
        // draws looks the same on every desktop theme.
        switch (c & 0xFFu) {
        case 5: // window
            return QColor(255, 255, 255);
        case 4: // menu
            return QColor(240, 240, 240);
        case 13: // highlight
            return QColor(51, 153, 255);
        case 14: // highlight text
            return QColor(255, 255, 255);
        case 21: // 3D dark shadow
            return QColor(105, 105, 105);
        case 15: // button face
        default:
            return QColor(240, 240, 240);
        }
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void installFontSubstitutions() {
    // Looked up in the installed families by name. QFontDatabase::hasFamily would first have
    // fontconfig apply its rules to each name, which costs the start-up as much as loading a
    // face, and whatever a rule gives, a missing face is the one to stand in for.
    QStringList installed = QFontDatabase::families();
    for (QString& family : installed)
        if (const auto foundry = family.indexOf(QLatin1String(" [")); foundry > 0)
            family.truncate(foundry); // "Family [Foundry]"
    for (const QString& family : {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")})
        if (!installed.contains(family, Qt::CaseInsensitive))
            QFont::insertSubstitution(family, QStringLiteral("Liberation Sans"));
}

} // namespace fli
