// The few C++20 library pieces that the browser build's library (libc++ 13) lacks, behind
// one header: coroutine types, BitCast, MakeUniqueForOverwrite and the float/double text
// conversions. Where the standard library has a piece it is used as it is (the desktop
// build); only where it lacks it does the stand-in here take over. The stand-ins give
// exactly what the standard gives: the shortest text that reads back to the same value,
// fixed or exponent form whichever is shorter (fixed on a tie), and parsing in the general
// format with out-of-range values refused and the target left as it was.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <version>

#if __has_include(<coroutine>)
#include <coroutine>
namespace ww::compat {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace ww::compat
#else
#include <experimental/coroutine>
namespace ww::compat {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace ww::compat
#endif

#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

namespace ww::compat {

template <class To, class From>
To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
#endif
}

// An array whose elements are left uninitialised: for buffers that are written whole at once.
template <class T>
std::unique_ptr<T> MakeUniqueForOverwrite(std::size_t size) requires std::is_unbounded_array_v<T> {
#if defined(__cpp_lib_smart_ptr_for_overwrite)
    return std::make_unique_for_overwrite<T>(size);
#else
    return std::unique_ptr<T>(new std::remove_extent_t<T>[size]);
#endif
}

namespace standin {
// Always built, so the desktop tests hold them against the standard library's own.
std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, double value);
// The general format (no hex), "inf", "infinity", "nan" and "nan(...)" in any case.
// Reads '.' as the decimal point: the C locale, the browser's only one.
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
}  // namespace standin

template <class T>
std::to_chars_result ToChars(char* first, char* last,
                             T value) requires std::is_floating_point_v<T> {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value);
#else
    return standin::ToChars(first, last, value);
#endif
}

template <class T>
std::from_chars_result FromChars(const char* first, const char* last,
                                 T& value) requires std::is_floating_point_v<T> {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value, std::chars_format::general);
#else
    return standin::FromChars(first, last, value);
#endif
}

}  // namespace ww::compat
