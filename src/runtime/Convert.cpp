/*
 * Reads a TData as a number, a 32-bit integer or text by switching on its type; Integer, Real and
 * String each take their own path, and any other type gives 0 or the empty text.
 */
#include "Convert.h"

#include "formula/NumberText.h"

#include <cmath>

namespace fli {

std::optional<double> toRealChecked(const TData& d) {
    switch (d.type) {
    case DataType::Integer:
        return double(d.idata);
    case DataType::Real:
        return d.rdata;
    case DataType::String:
        return lenientToReal(d.sdata);
    default:
        return 0.0;
    }
}

double toReal(const TData& d) {
    return toRealChecked(d).value_or(0.0);
}

std::int32_t toInteger(const TData& d) {
    switch (d.type) {
    case DataType::Integer:
        return d.idata;
    case DataType::Real: {
        auto v = toInt64HalfEven(d.rdata);
        // The rounded value keeps only its low 32 bits, so 3e9 gives -1294967296; no rounded
        // result gives 0.
        return v ? static_cast<std::int32_t>(static_cast<std::uint32_t>(*v)) : 0;
    }
    case DataType::String: {
        const std::string& s = d.sdata;
        std::size_t i = 0;
        bool negative = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
        // Unsigned, so too many digits wrap instead of overflowing; '-12abc' gives 0u - 12, read
        // back as -12.
        std::uint32_t v = 0;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            v = v * 10u + std::uint32_t(s[i] - '0');
        return static_cast<std::int32_t>(negative ? 0u - v : v);
    }
    default:
        return 0;
    }
}

std::string toText(const TData& d) {
    switch (d.type) {
    case DataType::Integer:
        return std::to_string(d.idata);
    case DataType::String:
        return d.sdata;
    case DataType::Real:
        return realToText(d.rdata);
    default:
        return {};
    }
}

} // namespace fli
