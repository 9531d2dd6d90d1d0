#include "ControlSupport.h"

#include "widgets/core/QtText.h"
#include "widgets/core/VisualElement.h"

#include <QWidget>

namespace fli {

QWidget* hostWidget(VisualElement* parent) {
    return parent ? parent->clientWidget() : nullptr;
}

void applyLook(QWidget* widget, const TFontRec& font, Color background,
               QPalette::ColorRole backgroundRole, QPalette::ColorRole textRole) {
    // A control whose font is its window's keeps inheriting it: setting the same font again
    // costs a font change for the control to act on (a list box then builds its drop-down
    // list at once, long before anyone opens it).
    if (const QFont own = toQFont(font); widget->font() != own) widget->setFont(own);
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, backgroundRole, toQColor(background));
        palette.setColor(group, textRole, toQColor(font.color));
    }
    widget->setPalette(palette);
}

QString captionText(const Cp1251Text& caption) {
    QString text = toQString(caption);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace fli
