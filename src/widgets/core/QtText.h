// Where text enters or leaves a widget: Windows-1251 inside, Unicode in Qt.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace fli {

QString toQString(std::string_view cp1251);
// Characters without a Windows-1251 code become '?'.
std::string fromQString(const QString& text);

} // namespace fli
