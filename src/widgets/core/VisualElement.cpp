#include "VisualElement.h"

#include "QtText.h"

namespace fli {

VisualElement::~VisualElement() {
    delete widget_.data();
}

void VisualElement::setWidget(QWidget* widget) {
    widget_ = widget;
    if (widget_ && !hint.empty()) widget_->setToolTip(toQString(hint));
}

QFont toQFont(const TFontRec& f) {
    QFont font(toQString(f.name));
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
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

} // namespace fli
