#include "THIComboBox.h"

#include "ControlSupport.h"
#include "widgets/core/QtText.h"

#include <QComboBox>
#include <QStringList>
#include <algorithm>
#include <vector>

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

    // Each item with its own line of the tip, so that sorting keeps them together.
    struct Item {
        QString text;
        QString hint;
    };
    std::vector<Item> list;
    for (std::size_t i = 0; i < items.size(); ++i)
        list.push_back(
            {toQString(items[i]), i < itemHints.size() ? toQString(itemHints[i]) : QString()});
    if (sorted) {
        // The list box's order: case does not matter, equal texts keep their order.
        std::stable_sort(list.begin(), list.end(), [](const Item& a, const Item& b) {
            return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
        });
    }
    for (const Item& item : list) {
        c->addItem(item.text);
        if (!item.hint.isEmpty()) c->setItemData(c->count() - 1, item.hint, Qt::ToolTipRole);
    }
    c->setCurrentIndex(c->findText(toQString(text), Qt::MatchExactly));

    if (!itemHints.empty()) {
        // The tip follows the item shown, by a pick or by the program.
        const auto tipFor = [this](int index) {
            QComboBox* box = combo();
            QStringList lines;
            if (!hint.empty()) lines << toQString(hint);
            if (const QString own = box->itemData(index, Qt::ToolTipRole).toString();
                !own.isEmpty())
                lines << own;
            box->setToolTip(lines.join(QLatin1Char('\n')));
        };
        tipFor(c->currentIndex());
        QObject::connect(c, &QComboBox::currentIndexChanged, c, tipFor);
    }

    // activated: the user's pick, by mouse or keyboard, also of the current item.
    QObject::connect(c, &QComboBox::activated, c, [this](int index) {
        onSelect.fire(TData::string(fromQString(combo()->itemText(index))));
    });
}

void THIComboBox::readData(int output, TData& out) {
    QComboBox* c = combo();
    if (!c || (DataOutput(output) != DataOutput::Text && DataOutput(output) != DataOutput::Index)) {
        Element::readData(output, out);
        return;
    }
    if (DataOutput(output) == DataOutput::Text)
        out = TData::string(fromQString(c->currentText()));
    else
        out = TData::integer(c->currentIndex());
}

} // namespace fli
