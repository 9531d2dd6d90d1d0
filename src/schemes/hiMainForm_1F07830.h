// The main scheme: creates and owns every element of the main window and links them.
#pragma once

#include "runtime/Runtime.h"
#include "widgets/forms/THIMainForm.h"

#include <memory>

namespace fli {

class TClassMainForm_1F07830 {
public:
    // Builds every element (the event dispatch is inert, so nothing fires while it builds).
    explicit TClassMainForm_1F07830(Runtime& runtime);
    // Frees the elements in the reverse of their creation order, the main window last.
    ~TClassMainForm_1F07830();
    TClassMainForm_1F07830(const TClassMainForm_1F07830&) = delete;
    TClassMainForm_1F07830& operator=(const TClassMainForm_1F07830&) = delete;

    THIMainForm& mainForm() { return *mainForm_; }
    // The run step: the dispatch turns live and the start-up handlers show the main window.
    void run() { mainForm_->run(); }

private:
    // Forgets the program's main window once every element is gone (declared before the
    // elements, so it goes after them).
    struct MainWindowSlot {
        Runtime& runtime;
        ~MainWindowSlot() { runtime.setMainWindow(nullptr); }
    };

    Runtime& runtime_;
    MainWindowSlot mainWindowSlot_{runtime_};
    // The elements, declared in creation order: C++ destroys members in the reverse of
    // their declaration, which is the destruction order the scheme needs.
    std::unique_ptr<THIMainForm> mainForm_; // 1
};

} // namespace fli
