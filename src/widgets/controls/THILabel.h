// A static text: a caption on the button-face background.
#pragma once

#include "widgets/core/VisualElement.h"

#include <string>

class QLabel;
class QString;

namespace fli {

class THILabel : public VisualElement {
public:
    enum class EventInput { doText };

    using VisualElement::VisualElement;

    // Settings.
    int left = 0, top = 0, width = 64, height = 17;
    Cp1251Text caption; // CR LF breaks the line
    // On: the label takes the size of its caption (one line per line break). Off: the
    // label keeps its size and wraps the caption at word boundaries within its width.
    bool autoSize = false;
    // With autoSize off: a caption wider than the label is drawn in a smaller font, the
    // largest in which it fits on one line, so that it is never wrapped out of sight.
    // A caption that fits keeps the label's own font.
    bool shrinkToFit = false;
    TFontRec font;
    Color color = clBtnFace;

    void init(VisualElement* parent);

    // doText: shows the arriving value, read as text, as the caption.
    void onEvent(int input, TData& data) override;

    QLabel* label() const;
    // The caption shown now.
    Cp1251Text shownCaption() const;

private:
    void show(const Cp1251Text& text);
    void fitFont(const QString& text);
};

} // namespace fli
