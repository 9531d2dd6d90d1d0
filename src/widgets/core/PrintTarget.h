// The printer that the runtime hands to a document it prints: the desktop's QPrinter, with
// the page size, margins and resolution that the person chose.
#pragma once

class QPrinter;

namespace fli {

class PrintTarget {
public:
    explicit PrintTarget(QPrinter& printer) : printer_(printer) {}
    QPrinter& printer() const { return printer_; }

private:
    QPrinter& printer_;
};

} // namespace fli
