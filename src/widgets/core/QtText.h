// Where text enters or leaves a widget: Windows-1251 inside, Unicode in Qt.
#pragma once

#include "runtime/Cp1251.h"

#include <QString>

namespace fli {

QString toQString(const Cp1251Text& text);
// The same for bytes that are Windows-1251 by definition: a TData String, a table cell.
QString bytesToQString(std::string_view cp1251);
// Characters without a Windows-1251 code become '?'.
Cp1251Text fromQString(const QString& text);

} // namespace fli
