// A pick-only drop-down list.
#pragma once

#include "widgets/core/VisualElement.h"

#include <string>
#include <vector>

class QComboBox;

namespace fli {

class THIComboBox : public VisualElement {
public:
    enum class DataOutput { Text, Index };

    using VisualElement::VisualElement;

    // Settings.
    int left = 0, top = 0, width = 145, height = 21;
    std::vector<Cp1251Text> items;
    // What each item adds to the tool tip, in the order of `items`: while an item is the
    // one shown, the tip is the hint and, on a line of its own, the item's
    // line; in the open list each item shows its own line. Empty: the hint alone.
    std::vector<Cp1251Text> itemHints;
    bool sorted = false; // list the items in alphabetical order
    Cp1251Text text;     // the item shown at start (none when no item matches)
    TFontRec font;
    Color color = clWindow;
    Cp1251Text accessibleName;

    // Fired with the item's text (String) whenever the user picks an item, also when it
    // is the item already shown.
    EventOutput onSelect;

    void init(VisualElement* parent);

    // Text: the item shown (String, empty when none); Index: its place in the list as
    // the user sees it (Integer, -1 when none).
    void readData(int output, TData& out) override;

    QComboBox* combo() const;
};

} // namespace fli
