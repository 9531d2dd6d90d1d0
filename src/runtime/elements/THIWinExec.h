// Hands a file or an address to the desktop shell.
#pragma once

#include "runtime/Cp1251.h"
#include "runtime/Element.h"

#include <string>

namespace fli {

// doOpen reads the file name (dataFileName, else `fileName` when not empty, else the
// arriving value) and the parameters (dataParams, else `params`, else the next
// arriving value) as texts and asks Runtime::shellOpen to perform "open" on them with
// `showMode`. An empty file name asks nothing. The shell's answer is not examined.
class THIWinExec : public Element {
public:
    enum class EventInput { doOpen };

    using Element::Element;

    Cp1251Text fileName;
    Cp1251Text params;
    int showMode = 1; // normal
    DataInput dataFileName;
    DataInput dataParams;

    void onEvent(int input, TData& data) override;
};

} // namespace fli
