#include "DecimalBuilder.h"

#include <charconv>
#include <cmath>

namespace fli {

std::optional<double> DecimalBuilder::finish(bool negative, std::int64_t exponent) const {
    int n = count_;
    std::int64_t scale = scale_;
    if (!sticky_) {
        while (n > 0 && digits_[n - 1] == '0') {
            --n;
            ++scale;
        }
    }
    const double zero = negative ? -0.0 : 0.0;
    if (n == 0) return zero;
    const std::int64_t e = scale + exponent; // value = digits × 10^e

    // Fast path: an integer mantissa and a power of ten that are both exact give a
    // correctly rounded result in one multiplication or division.
    if (n <= 19 && !sticky_) {
        std::uint64_t m = 0;
        for (int i = 0; i < n; ++i)
            m = m * 10 + std::uint64_t(digits_[i] - '0');
        double v;
        if (exact(m, e, v)) return negative ? -v : v;
    }

    // The value lies in [10^(top-1), 10^top).
    const std::int64_t top = e + n;
    if (top > 310) return std::nullopt;
    if (top < -330) return zero;

    char buf[kMaxDigits + 32];
    char* p = buf;
    for (int i = 0; i < n; ++i)
        *p++ = digits_[i];
    if (sticky_) *p++ = '1';
    const std::int64_t written = sticky_ ? e - 1 : e;
    *p++ = 'e';
    p = std::to_chars(p, buf + sizeof buf, written).ptr;
    double v = 0.0;
    auto [end, ec] = std::from_chars(buf, p, v);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        if (top > 0) return std::nullopt;
        return zero;
    }
    if (!std::isfinite(v)) return std::nullopt;
    return negative ? -v : v;
}

std::optional<double> decimalToReal(std::string_view digits, std::int64_t exponent) {
    DecimalBuilder b;
    bool fraction = false;
    for (char c : digits) {
        if (c == '.')
            fraction = true;
        else
            b.digit(c, fraction);
    }
    return b.finish(false, exponent);
}

} // namespace fli
