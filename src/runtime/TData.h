// The value that travels along every event and every data read.
#pragma once

#include "Cp1251.h"

#include <cstdint>
#include <memory>
#include <string>

namespace fli {

// The 23 type tags, in their fixed order (numbered from 0).
enum class DataType : std::uint8_t {
    Null,
    Integer,
    String,
    Data,
    Combo,
    StrList,
    Icon,
    Real,
    Color,
    Script,
    Stream,
    Bitmap,
    Wave,
    Array,
    ComboEx,
    Font,
    Matrix,
    Jpeg,
    Menu,
    Code,
    Object,
    Type,
    Break,
};

class TData;

// What an `Array` value refers to: its read operation. The source that hands out an
// Array value owns the object; it lives at least until the read that asked for it ends.
class DataArray {
public:
    virtual ~DataArray() = default;
    // Reads element `index` into `out`; false reports a failed read.
    virtual bool read(const TData& index, TData& out) = 0;
};

// What a `Matrix` value refers to: its cell read. A `Null` answer is a failed read.
class DataMatrix {
public:
    virtual ~DataMatrix() = default;
    virtual TData read(int x, int y) = 0;
};

// What an `Object` value refers to: a whole object handed along a data link (see
// ObjectData.h). The source that answers owns it; it lives at least until the read that
// asked for it ends.
class DataObject {
public:
    virtual ~DataObject() = default;
};

class TData {
public:
    DataType type = DataType::Null;
    std::int32_t idata = 0;
    std::string sdata; // Windows-1251 bytes
    double rdata = 0.0;
    // Array and Matrix values point at their operations; Stream values at their bytes.
    // Not owned: the source that answers keeps it alive.
    void* object = nullptr;

    TData() = default;
    TData(const TData& other) { *this = other; }
    TData(TData&&) noexcept = default;
    TData& operator=(const TData& other) {
        if (next_ || other.next_) return assignChain(other);
        // A single value, the usual case: no chain to build.
        type = other.type;
        idata = other.idata;
        if (!(sdata.empty() && other.sdata.empty())) sdata = other.sdata; // most carry none
        rdata = other.rdata;
        object = other.object;
        return *this;
    }
    TData& operator=(TData&&) noexcept = default;
    ~TData() {
        if (next_) dropChain();
    }

    static TData null() { return {}; }
    static TData integer(std::int32_t v) {
        TData d;
        d.type = DataType::Integer;
        d.idata = v;
        return d;
    }
    static TData string(std::string v) {
        TData d;
        d.type = DataType::String;
        d.sdata = std::move(v);
        return d;
    }
    static TData string(Cp1251Text v) { return string(std::move(v).bytes()); }
    static TData real(double v) {
        TData d;
        d.type = DataType::Real;
        d.rdata = v;
        return d;
    }
    static TData breakValue() {
        TData d;
        d.type = DataType::Break;
        return d;
    }

    bool isNull() const { return type == DataType::Null; }
    bool isBreak() const { return type == DataType::Break; }

    // The chain of following values, when several travel together.
    const TData* next() const { return next_.get(); }
    TData* next() { return next_.get(); }
    // Appends `value` (with its own chain) at the end of this chain.
    void append(TData value);
    // Removes and returns the first value of the chain; the rest moves up. An empty
    // (Null, unchained) value stays Null.
    TData takeFirst();
    // The value alone, without what follows it.
    TData first() const;
    // Makes this an empty (Null, unchained) value again, keeping the text's storage for
    // reuse.
    void reset() {
        type = DataType::Null;
        idata = 0;
        sdata.clear();
        rdata = 0.0;
        object = nullptr;
        if (next_) dropChain();
    }

private:
    TData& assignChain(const TData& other);
    void dropChain();

    std::unique_ptr<TData> next_;
};

} // namespace fli
