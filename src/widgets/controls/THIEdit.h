// A one-line edit box: free text, digits only, or an integer entry.
#pragma once

#include "widgets/core/VisualElement.h"

#include <QPointer>
#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;

namespace fli {

class RefusalHint;

class THIEdit : public VisualElement {
public:
    // Text takes any text. Digits and Integer take ASCII digits only: a key, paste or drop
    // that would leave anything else changes nothing, except a paste of a whole number
    // written with "." or blanks between groups of three digits ("1.443.758.762",
    // "1 000"), which enters as its digits. An integer entry shows its number without
    // leading zeros, and is at least as wide as its largest number needs.
    enum class Kind { Text, Digits, Integer };
    enum class EventInput { doText };
    enum class DataOutput { Value };

    using VisualElement::VisualElement;
    // The refusal hint goes with the box.
    ~THIEdit() override;

    // Settings.
    int left = 0, top = 0, width = 121, height = 21;
    Kind kind = Kind::Text;
    Cp1251Text text;                    // initial text
    std::int64_t maxValue = 2147483647; // integer entry: the largest number it accepts
    TFontRec font;
    Color color = clWindow;
    Cp1251Text accessibleName;
    // What the box says at itself, for about two seconds, when it refuses a key, a paste
    // or a drop (Windows-1251; nothing when empty): one with anything but digits, and
    // one with digits beyond maxValue.
    Cp1251Text notDigitsHint;
    Cp1251Text tooLargeHint;

    // Integer entry: fires with the number (Integer) when the text becomes one or more
    // digits. Text and Digits: fire with the whole text (String) on every change, the
    // empty text included. Changes made by the user or through doText count; the initial
    // text does not.
    EventOutput onChange;

    void init(VisualElement* parent);

    // doText: replaces the text with the arriving value as text, as a change. Digits and
    // an integer entry refuse a text they would refuse from the user and keep theirs.
    void onEvent(int input, TData& data) override;
    // Value: integer entry, the number as Integer, or Null while the box is empty (the
    // box then shows "0", without firing); Text and Digits, the text as String.
    void readData(int output, TData& out) override;

    QLineEdit* edit() const;
    // The hint of the last refusal; null until the box has refused something.
    QLabel* refusalHint() const;
    // The largest number the integer entry takes: maxValue, but never beyond 32 bits.
    std::int64_t limit() const;

private:
    // Whether the box would take `t` from the user.
    bool takes(const QString& t) const;
    void userEdited(const QString& text);
    void showZero();
    void fitLargestNumber();
    void refused(bool tooLarge);

    bool settingText_ = false;
    QPointer<RefusalHint> refusalHint_; // a child of the box's window
};

} // namespace fli
