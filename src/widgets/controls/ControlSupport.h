// Small helpers that every control of this folder shares when it builds its widget.
#pragma once

#include "runtime/Style.h"

#include <QPalette>
#include <QString>
#include <string>

class QWidget;

namespace fli {

class VisualElement;

// The widget a control of `parent` is placed in: the parent's client area, or none.
QWidget* hostWidget(VisualElement* parent);

// Applies the designed font and colours: the font colour to `textRole`, the background
// colour to `backgroundRole` (filled by the widget itself).
void applyLook(QWidget* widget, const TFontRec& font, Color background,
               QPalette::ColorRole backgroundRole, QPalette::ColorRole textRole);

// A Windows-1251 caption as a widget shows it: CR LF (and a lone CR) become line breaks.
QString captionText(const Cp1251Text& caption);

} // namespace fli
