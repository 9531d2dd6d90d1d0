// The print preview is a module of its own, loaded when a person first prints: Qt's print
// support, which it needs, then costs the program's start nothing. This is the one function
// the module exports, and where the program finds it.
#pragma once

#include <functional>

class QPagedPaintDevice;
class QString;
class QWidget;

namespace fli {

// Shows the preview of a job named `title` over `owner` (a window, or null), its pages drawn
// by `paint` onto the printer, and prints them when the person asks.
using PrintPreviewFunction = void(QWidget* owner, const QString& title,
                                  const std::function<void(QPagedPaintDevice&)>& paint);

inline constexpr const char* kPrintPreviewSymbol = "fliPrintPreview";

} // namespace fli
