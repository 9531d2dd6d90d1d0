#include "THIComboBox.h"

#include "ControlSupport.h"
#include "widgets/core/QtText.h"

#include <QComboBox>
#include <QStringList>
#include <algorithm>

namespace fli {

QComboBox* THIComboBox::combo() const {
    return static_cast<QComboBox*>(widget());
}

void THIComboBox::init(VisualElement* parent) {
    auto* c = new QComboBox(hostWidget(parent));
    setWidget(c);
    c->setEditable(false);
    c->setAccessibleName(toQString(accessibleName));
    applyLook(c, font, color, QPalette::Base, QPalette::Text);
    c->setGeometry(left, top, width, height);

    QStringList list;
    for (const auto& item : items)
        list << toQString(item);
    if (sorted) {
        // The list box's order: case does not matter, equal texts keep their order.
        std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    }
    c->addItems(list);
    c->setCurrentIndex(c->findText(toQString(text), Qt::MatchExactly));

    // activated: the user's pick, by mouse or keyboard, also of the current item.
    QObject::connect(c, &QComboBox::activated, c, [this](int index) {
        onSelect.fire(TData::string(fromQString(combo()->itemText(index))));
    });
}

void THIComboBox::readData(int output, TData& out) {
    QComboBox* c = combo();
    if (!c || (output != Text && output != Index)) {
        Element::readData(output, out);
        return;
    }
    if (output == Text)
        out = TData::string(fromQString(c->currentText()));
    else
        out = TData::integer(c->currentIndex());
}

} // namespace fli
