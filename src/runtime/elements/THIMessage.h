// Shows a message box with the arriving value as its text, owned by the main window.
#pragma once

#include "runtime/Element.h"

#include <string>

namespace fli {

class THIMessage : public Element {
public:
    enum Input : int { doMessage };

    using Element::Element;

    // Settings.
    std::string caption; // Windows-1251

    // Fired with the arriving value once the box has been dismissed.
    EventOutput onMessage;

    void onEvent(int input, TData& data) override;
};

} // namespace fli
