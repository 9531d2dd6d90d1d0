#include "THILabel.h"

#include "ControlSupport.h"
#include "runtime/Convert.h"
#include "widgets/core/QtText.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

namespace fli {

QLabel* THILabel::label() const {
    return static_cast<QLabel*>(widget());
}

void THILabel::init(VisualElement* parent) {
    auto* l = new QLabel(hostWidget(parent));
    setWidget(l);
    // Plain text always: a caption is shown as it is, never read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(!autoSize);
    l->setMargin(0);
    l->setIndent(0);
    l->setAutoFillBackground(true);
    applyLook(l, font, color, QPalette::Window, QPalette::WindowText);
    l->setGeometry(left, top, width, height);
    show(caption);
}

void THILabel::show(const Cp1251Text& text) {
    QLabel* l = label();
    if (!l) return;
    const QString shown = captionText(text);
    if (shrinkToFit && !autoSize) fitFont(shown);
    l->setText(shown);
    if (autoSize) l->resize(l->sizeHint());
}

void THILabel::fitFont(const QString& text) {
    QLabel* l = label();
    const QFont own = toQFont(font);
    const int available = l->contentsRect().width();
    QFont f = own;
    // Down one pixel at a time from the label's own size; six pixels is the least that
    // still reads.
    for (int px = QFontInfo(own).pixelSize(); px > 6; --px) {
        if (QFontMetrics(f).horizontalAdvance(text) <= available) break;
        f.setPixelSize(px - 1);
    }
    if (l->font() != f) l->setFont(f);
}

Cp1251Text THILabel::shownCaption() const {
    return label() ? fromQString(label()->text()) : Cp1251Text();
}

void THILabel::onEvent(int input, TData& data) {
    if (EventInput(input) == EventInput::doText) show(localTextOf(data.first()));
}

} // namespace fli
