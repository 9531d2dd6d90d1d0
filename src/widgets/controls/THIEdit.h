// A one-line edit box: either free text, or an integer entry that accepts digits only.
#pragma once

#include "widgets/core/VisualElement.h"

#include <cstdint>
#include <string>

class QLineEdit;

namespace fli {

class THIEdit : public VisualElement {
public:
    enum class Kind { Text, Integer };
    enum Input : int { doText };
    enum Output : int { Value };

    using VisualElement::VisualElement;

    // Settings.
    int left = 0, top = 0, width = 121, height = 21;
    Kind kind = Kind::Text;
    std::string text;                   // initial text, Windows-1251
    std::int64_t maxValue = 2147483647; // integer entry: the largest number it accepts
    TFontRec font;
    Color color = clWindow;
    std::string accessibleName; // Windows-1251

    // Integer entry: fires with the number (Integer) when the text becomes one or more
    // digits. Text kind: fires with the whole text (String) on every change. Changes made
    // by the user or through doText count; the initial text does not.
    EventOutput onChange;

    void init(VisualElement* parent);

    // doText: replaces the text with the arriving value as text, as a change. An integer
    // entry refuses a value that is not digits within the limit and keeps its text.
    void onEvent(int input, TData& data) override;
    // Value: integer entry, the number as Integer, or Null while the box is empty (the
    // box then shows "0", without firing); text kind, the text as String.
    void readData(int output, TData& out) override;

    QLineEdit* edit() const;
    // The largest number the integer entry takes: maxValue, but never beyond 32 bits.
    std::int64_t limit() const;

private:
    void userEdited(const QString& text);
    void showZero();

    bool settingText_ = false;
};

} // namespace fli
