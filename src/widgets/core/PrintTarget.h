// The printer that the runtime hands to a document it prints, with the page size, margins
// and resolution that the person chose. The document sees it as a paged paint device: the
// printer itself belongs to the print preview's module.
#pragma once

class QPagedPaintDevice;

namespace fli {

class PrintTarget {
public:
    explicit PrintTarget(QPagedPaintDevice& printer) : printer_(printer) {}
    QPagedPaintDevice& printer() const { return printer_; }

private:
    QPagedPaintDevice& printer_;
};

} // namespace fli
