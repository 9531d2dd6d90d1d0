#include "THILabel.h"

#include "ControlSupport.h"
#include "runtime/Convert.h"
#include "widgets/core/QtText.h"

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

void THILabel::show(const std::string& text) {
    QLabel* l = label();
    if (!l) return;
    l->setText(captionText(text));
    if (autoSize) l->resize(l->sizeHint());
}

std::string THILabel::shownCaption() const {
    return label() ? fromQString(label()->text()) : std::string();
}

void THILabel::onEvent(int input, TData& data) {
    if (input == doText) show(toText(data.first()));
}

} // namespace fli
