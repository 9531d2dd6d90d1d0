// The progress of a long run of pages, with a cancel button. The dialog shows only once
// the work has lasted `delayMs` (a plan of a few pages never sees it); while it is shown,
// the windows keep being painted between pages.
#pragma once

#include "PlanPainter.h"

#include <QPointer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace fli {

// What the dialog says: what is being done, its cancel button, its caption.
struct ProgressWords {
    QString doing;
    QString cancel;
    QString caption;
};

class PageProgressDialog {
public:
    PageProgressDialog(QWidget* owner, ProgressWords words, int delayMs);
    ~PageProgressDialog();
    PageProgressDialog(const PageProgressDialog&) = delete;
    PageProgressDialog& operator=(const PageProgressDialog&) = delete;

    // For paintPlan: moves the bar on, and stops the work once the person cancelled.
    PageProgress progress();

private:
    bool advance(int done, int total);

    QPointer<QWidget> owner_;
    ProgressWords words_;
    int delayMs_ = 0;
    std::unique_ptr<QProgressDialog> dialog_; // made at the first page
};

} // namespace fli
