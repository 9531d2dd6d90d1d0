// The save dialog as a test answers it: nothing blocks, every question is kept with the
// element that asked it, and the answer is the path the test chose.
#pragma once

#include "runtime/Runtime.h"

#include <QString>

#include <vector>

namespace fli::test {

class SaveDialog {
public:
    // From now on every save dialog of `runtime` is this one.
    explicit SaveDialog(Runtime& runtime) {
        runtime.setSaveFileName([this](Element* owner, const Runtime::SaveQuestion& question) {
            questions.push_back(question);
            askedBy.push_back(owner);
            return answer.toStdString();
        });
    }
    SaveDialog(const SaveDialog&) = delete;
    SaveDialog& operator=(const SaveDialog&) = delete;

    std::vector<Runtime::SaveQuestion> questions;
    std::vector<Element*> askedBy;
    QString answer; // the path the dialog gives; empty: the person cancelled
};

} // namespace fli::test
