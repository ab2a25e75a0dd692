#include "engine/Compat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace ww::compat::standin {

namespace {

template <class T>
T ReadC(const char* text) {
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text, nullptr);
    else
        return std::strtod(text, nullptr);
}

// The decimal d.ddd…e±x with `digits` as its digit string.
std::string Scientific(const std::string& digits, int exponent) {
    std::string out(1, digits[0]);
    if (digits.size() > 1) out += '.' + digits.substr(1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + tail;
}

struct Decimal {
    std::string digits;  // no leading or trailing zero
    int exponent = 0;    // of the first digit
};

// printf's correctly rounded p-digit decimal of `value`, as digits and exponent.
Decimal Rounded(double value, int precision) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
    Decimal d;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    d.exponent = std::atoi(p + 1);
    return d;
}

// The same digit count, one unit higher or lower in the last place.
Decimal Neighbour(Decimal d, int step) {
    std::string& s = d.digits;
    int i = int(s.size()) - 1;
    if (step > 0) {
        while (i >= 0 && s[std::size_t(i)] == '9')
            s[std::size_t(i--)] = '0';
        if (i < 0) {
            s.insert(s.begin(), '1');
            s.pop_back();
            ++d.exponent;
        } else {
            ++s[std::size_t(i)];
        }
    } else {
        while (i >= 0 && s[std::size_t(i)] == '0')
            s[std::size_t(i--)] = '9';
        --s[std::size_t(i)];
        if (s[0] == '0') {
            s.erase(s.begin());
            s.push_back('9');
            --d.exponent;
        }
    }
    return d;
}

void TrimZeros(Decimal& d) {
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
}

// The fewest digits that read back to `value` (positive, finite); among several, the one
// nearest to it. printf's rounding gives the nearest candidate of each length, but where
// the spacing of values changes (at a power of two) a farther one may read back while the
// nearest does not, so both neighbours are tried.
template <class T>
Decimal Shortest(T value) {
    const auto exact = static_cast<long double>(value);
    for (int precision = 1;; ++precision) {
        const Decimal nearest = Rounded(double(value), precision);
        std::optional<Decimal> best;
        long double bestDistance = 0;
        for (int step : {0, -1, 1}) {
            if (step != 0 && best) break;
            const Decimal candidate = step == 0 ? nearest : Neighbour(nearest, step);
            const std::string text = Scientific(candidate.digits, candidate.exponent);
            if (ReadC<T>(text.c_str()) != value) continue;
            const long double distance = std::fabs(std::strtold(text.c_str(), nullptr) - exact);
            if (!best || distance < bestDistance) {
                best = candidate;
                bestDistance = distance;
            }
        }
        if (best) {
            TrimZeros(*best);
            return *best;
        }
    }
}

template <class T>
std::string Format(T value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0) return sign + "0";
    const T magnitude = std::fabs(value);
    const Decimal d = Shortest(magnitude);
    const int n = int(d.digits.size());
    std::string fixed;
    if (d.exponent >= n - 1) {
        // A whole number: printed in full, as printf's "%.0f" prints it.
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.0f", double(magnitude));
        fixed = buffer;
    } else if (d.exponent >= 0) {
        fixed = d.digits.substr(0, std::size_t(d.exponent + 1)) + '.' +
                d.digits.substr(std::size_t(d.exponent + 1));
    } else {
        fixed = "0." + std::string(std::size_t(-d.exponent - 1), '0') + d.digits;
    }
    const std::string scientific = Scientific(d.digits, d.exponent);
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

template <class T>
std::to_chars_result Write(char* first, char* last, T value) {
    const std::string text = Format(value);
    if (std::ptrdiff_t(text.size()) > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether [p, last) starts with `word` (lower case), in any case.
bool StartsWith(const char* p, const char* last, const char* word) {
    for (; *word; ++word, ++p)
        if (p == last || (*p | 0x20) != *word) return false;
    return true;
}

template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    if (StartsWith(p, last, "inf")) {
        p += StartsWith(p, last, "infinity") ? 8 : 3;
        value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return {p, std::errc()};
    }
    if (StartsWith(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last &&
                   (IsDigit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_'))
                ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        value = std::copysign(std::numeric_limits<T>::quiet_NaN(), negative ? T(-1) : T(1));
        return {p, std::errc()};
    }
    bool digits = false, nonZero = false;
    for (; p != last && IsDigit(*p); ++p)
        digits = true, nonZero = nonZero || *p != '0';
    if (p != last && *p == '.')
        for (++p; p != last && IsDigit(*p); ++p)
            digits = true, nonZero = nonZero || *p != '0';
    if (!digits) return {first, std::errc::invalid_argument};
    // An exponent counts only when it has digits: "1e" is the number 1 followed by "e".
    if (p != last && (*p | 0x20) == 'e') {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q))
                ++q;
            p = q;
        }
    }
    // The C library rounds correctly; it sees only the text checked above, so it takes no
    // hex, no leading space and no sign of its own making.
    const std::string text(first, p);
    const T result = ReadC<T>(text.c_str());
    if (std::isinf(result) || (result == 0 && nonZero)) return {p, std::errc::result_out_of_range};
    value = result;
    return {p, std::errc()};
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, float value) {
    return Write(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, double value) {
    return Write(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return Read(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return Read(first, last, value);
}

}  // namespace ww::compat::standin
