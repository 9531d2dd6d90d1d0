#include "PageProgressDialog.h"

#include <QApplication>
#include <QProgressDialog>

namespace fli {

PageProgressDialog::PageProgressDialog(QWidget* owner, ProgressWords words, int delayMs)
    : owner_(owner), words_(std::move(words)), delayMs_(delayMs) {}

PageProgressDialog::~PageProgressDialog() = default;

PageProgress PageProgressDialog::progress() {
    return [this](int done, int total) { return advance(done, total); };
}

bool PageProgressDialog::advance(int done, int total) {
    if (!dialog_) {
        // Over the print preview when the pages are drawn for it, else over the window.
        QWidget* parent = QApplication::activeModalWidget();
        if (!parent && owner_) parent = owner_->window();
        dialog_ = std::make_unique<QProgressDialog>(words_.doing, words_.cancel, 0, total, parent);
        dialog_->setWindowTitle(words_.caption);
        dialog_->setAccessibleName(words_.doing);
        // Window-modal: the plan cannot change under the pages, and a modal dialog lets
        // the windows repaint while it moves on.
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(delayMs_);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setValue(0);
    }
    dialog_->setValue(done);
    return !dialog_->wasCanceled();
}

} // namespace fli
