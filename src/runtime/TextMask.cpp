/*
 * Fills numbered places in a mask in one left-to-right scan: plain bytes are copied, and each "%"
 * plus its digit run is either replaced by the argument it names or copied as written. The vector
 * overload does the work; the other two only gather their arguments into a vector, as raw bytes
 * for the Windows-1251 one.
 */
#include "TextMask.h"

namespace fli {

std::string fillMask(std::string_view mask, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(mask.size());
    std::size_t i = 0;
    while (i < mask.size()) {
        if (mask[i] != '%') {
            out.push_back(mask[i++]);
            continue;
        }
        std::size_t j = i + 1;
        while (j < mask.size() && mask[j] >= '0' && mask[j] <= '9')
            ++j;
        const std::size_t digits = j - i - 1;
        std::size_t number = 0;
        // More digits than any argument count could need never name an argument.
        if (digits > 0 && digits <= 9 && mask[i + 1] != '0') {
            for (std::size_t k = i + 1; k < j; ++k)
                number = number * 10 + std::size_t(mask[k] - '0');
        }
        // Number stays 0 for a lone "%", a leading zero or too many digits. For example, "%3" with
        // two arguments parses to 3, fails this check and is copied unchanged.
        if (number >= 1 && number <= args.size()) {
            out += args[number - 1];
        } else {
            out.append(mask, i, j - i);
        }
        i = j;
    }
    return out;
}

std::string fillMask(std::string_view mask, std::initializer_list<std::string> args) {
    return fillMask(mask, std::vector<std::string>(args));
}

Cp1251Text fillMask(const Cp1251Text& mask, std::initializer_list<Cp1251Text> args) {
    std::vector<std::string> bytes;
    bytes.reserve(args.size());
    for (const Cp1251Text& a : args)
        bytes.push_back(a.bytes());
    return Cp1251Text::fromBytes(fillMask(mask.bytes(), bytes));
}

} // namespace fli
