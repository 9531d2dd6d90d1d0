// Whole objects along data links: a source answers with an Object value that points at
// an ObjectOf<T> it keeps, which shares an object that never changes once handed out. A
// reader takes its own share at once (objectIn<T>), only as the type it was given as, and
// gets null for anything else (another type, another kind of value, Break). The next read
// hands out a new object: what a reader took stays as it was for as long as it keeps it.
#pragma once

#include "TData.h"

#include <memory>

namespace fli {

template <class T> class ObjectOf : public DataObject {
public:
    std::shared_ptr<const T> value;
};

// The Object value of `holder`, which shares `value` from now on.
template <class T> TData objectData(ObjectOf<T>& holder, T value) {
    holder.value = std::make_shared<const T>(std::move(value));
    TData data;
    data.type = DataType::Object;
    data.object = static_cast<DataObject*>(&holder);
    return data;
}

template <class T> std::shared_ptr<const T> objectIn(const TData& data) {
    if (data.type != DataType::Object || !data.object) return nullptr;
    const auto* holder =
        dynamic_cast<const ObjectOf<T>*>(static_cast<const DataObject*>(data.object));
    return holder ? holder->value : nullptr;
}

} // namespace fli
