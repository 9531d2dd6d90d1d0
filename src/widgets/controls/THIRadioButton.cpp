#include "THIRadioButton.h"

#include "ControlSupport.h"
#include "widgets/core/QtText.h"

#include <QRadioButton>

namespace fli {

QRadioButton* THIRadioButton::radio() const {
    return static_cast<QRadioButton*>(widget());
}

void THIRadioButton::init(VisualElement* parent) {
    auto* r = new QRadioButton(hostWidget(parent));
    setWidget(r);
    // Auto-exclusive radio buttons with the same parent widget form one group, which is
    // what a window's radio buttons are.
    r->setAutoExclusive(true);
    r->setText(toQString(caption));
    r->setAccessibleName(toQString(caption));
    r->setChecked(checked);
    r->setAutoFillBackground(true);
    applyLook(r, font, color, QPalette::Window, QPalette::WindowText);
    r->setGeometry(left, top, width, height);
    // clicked comes after the check state has changed, for the mouse and the keyboard.
    QObject::connect(r, &QRadioButton::clicked, r, [this] { onClick.fire(TData()); });
}

void THIRadioButton::readData(int output, TData& out) {
    if (DataOutput(output) != DataOutput::Checked || !radio()) {
        Element::readData(output, out);
        return;
    }
    out = TData::integer(radio()->isChecked() ? 1 : 0);
}

} // namespace fli
