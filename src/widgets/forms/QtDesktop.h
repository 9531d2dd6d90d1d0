// The desktop behind Runtime's ways out: real message boxes, the shell's "open", the
// desktop's save dialog, the clipboard and the print preview.
#pragma once

#include "runtime/Runtime.h"

#include <QString>

namespace fli {

// A modal box with an OK button and no icon; caption and text are UTF-8. Owned by the
// window that holds `owner` (a visual element), or application-modal without one.
void qtMessageBox(Element* owner, std::string_view caption, std::string_view text);

// Performs "open" (any case) on a web or mail address through the desktop; other verbs and
// other kinds of address (local files, programs) are ignored. Nothing is reported.
void qtShellOpen(const Cp1251Text& verb, const Cp1251Text& file, const Cp1251Text& parameters,
                 int showMode);

// The desktop's own save dialog, owned like a message box, starting in the question's
// folder (while it is there), else the user's documents folder, with the default name
// filled in; the extension of the default name
// is added to a name typed without one. Returns the path (UTF-8) or "" when cancelled.
std::string qtSaveFileName(Element* owner, const Runtime::SaveQuestion& question);

// Puts a text (Windows-1251, turned into Unicode) or a PNG picture onto the clipboard.
void qtCopyToClipboard(const Runtime::ClipboardItem& item);

// Qt's print preview dialog, owned like a message box, showing the job's pages for the
// desktop's default printer (with no printer, A4 with 15 mm margins); its print button
// opens the print dialog, where the person picks the printer and the pages. The dialog
// comes from the print module at printModulePath(), loaded on the first print.
void qtPrintPreview(Runtime& runtime, Element* owner, const Runtime::PrintJob& job);

// Where the program's build or installation put the print module: beside the program's
// own directory, never anywhere the environment could point to.
QString printModulePath();

// qtPrintPreview through the module at `module`. When it cannot be loaded, a message box
// (through `runtime`) says so and why, and nothing is printed.
void printPreviewThrough(Runtime& runtime, const QString& module, Element* owner,
                         const Runtime::PrintJob& job);

// Makes `runtime` use the functions above.
void installQtDesktop(Runtime& runtime);

} // namespace fli
