// Whole objects along data links: a source answers with an Object value that points at
// an ObjectOf<T> it keeps; a reader takes the object back only as the type it was given
// as, and gets null for anything else (another type, another kind of value, Break).
#pragma once

#include "TData.h"

namespace fli {

template <class T> class ObjectOf : public DataObject {
public:
    T value;
};

template <class T> TData objectData(ObjectOf<T>& holder) {
    TData data;
    data.type = DataType::Object;
    data.object = static_cast<DataObject*>(&holder);
    return data;
}

template <class T> const T* objectIn(const TData& data) {
    if (data.type != DataType::Object || !data.object) return nullptr;
    const auto* holder =
        dynamic_cast<const ObjectOf<T>*>(static_cast<const DataObject*>(data.object));
    return holder ? &holder->value : nullptr;
}

} // namespace fli
