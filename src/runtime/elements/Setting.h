// How an element hands its own settings to DataInput::read: an empty setting (an empty
// text, a number 0) counts as "no setting", so that the read falls back to the values
// that came with the event.
#pragma once

#include "runtime/TData.h"

#include <string>

namespace fli {

inline TData textSetting(const std::string& text) {
    return text.empty() ? TData() : TData::string(text);
}

inline TData textSetting(const Cp1251Text& text) {
    return textSetting(text.bytes());
}

inline TData integerSetting(int value) {
    return value == 0 ? TData() : TData::integer(value);
}

inline TData realSetting(double value) {
    return value == 0.0 ? TData() : TData::real(value);
}

} // namespace fli
