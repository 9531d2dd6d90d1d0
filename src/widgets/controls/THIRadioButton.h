// A radio button. All radio buttons placed in the same window form one group: checking
// one unchecks the others.
#pragma once

#include "widgets/core/VisualElement.h"

#include <string>

class QRadioButton;

namespace fli {

class THIRadioButton : public VisualElement {
public:
    enum class DataOutput { Checked };

    using VisualElement::VisualElement;

    // Settings.
    int left = 0, top = 0, width = 100, height = 17;
    Cp1251Text caption; // also the button's accessible name
    bool checked = false;
    TFontRec font;
    Color color = clBtnFace;

    // Fired with an empty value after the user clicked or pressed the button, by which
    // time it is checked and the rest of its group is not; also when it was checked
    // already.
    EventOutput onClick;

    void init(VisualElement* parent);

    // Checked: Integer 1 when checked, 0 when not.
    void readData(int output, TData& out) override;

    QRadioButton* radio() const;
};

} // namespace fli
