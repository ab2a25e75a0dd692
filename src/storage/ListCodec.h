// The one-character-separated list text in which level records and saved index lists are
// written ("4|0|3"): no escaping, no count, no trailing separator; empty pieces are skipped
// when reading, so empty elements do not survive a round trip. The saved wheel order and the
// level records use it (through CUtils). Decoding reports a piece that does not convert
// instead of returning part of a list.
#pragma once

#include <concepts>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "storage/NumberText.h"
#include "storage/ReadResult.h"

namespace ww::storage {

// T is std::string (pieces taken as they stand) or std::int32_t (decimal, optional sign,
// white space around allowed).
template <class T>
ReadResult<std::vector<T>> DecodeList(std::string_view values, char split) {
    static_assert(std::is_same_v<T, std::string> || std::is_same_v<T, std::int32_t>);
    std::vector<T> out;
    std::size_t index = 0;
    while (!values.empty()) {
        std::size_t end = values.find(split);
        std::string_view piece = values.substr(0, end);
        values = end == std::string_view::npos ? std::string_view() : values.substr(end + 1);
        if (piece.empty()) {
            ++index;
            continue;
        }
        if constexpr (std::is_same_v<T, std::string>) {
            out.emplace_back(piece);
        } else {
            auto number = ParseInt32(piece);
            if (!number) {
                constexpr std::size_t SHOWN = 20;
                return ReadResult<std::vector<T>>::Failure(
                    "piece " + std::to_string(index) + " (\"" +
                    std::string(piece.substr(0, SHOWN)) + (piece.size() > SHOWN ? "..." : "") +
                    "\") is not a 32-bit integer");
            }
            out.push_back(*number);
        }
        ++index;
    }
    return out;
}

namespace detail {
template <class T>
void AppendListElement(std::string& out, const T& element) {
    if constexpr (std::is_integral_v<T>) {
        out += FormatInt(std::int64_t(element));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += std::string_view(element);
    } else {
        // std::optional or a pointer: a missing element contributes nothing.
        if (element) AppendListElement(out, *element);
    }
}
}  // namespace detail

// Elements in enumeration order, `split` between them.
template <class Collection>
std::string EncodeList(const Collection& values, char split) {
    std::string out;
    bool first = true;
    for (const auto& element : values) {
        if (!first) out.push_back(split);
        first = false;
        detail::AppendListElement(out, element);
    }
    return out;
}

}  // namespace ww::storage
