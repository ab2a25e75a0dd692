// The outcome of reading a saved entry: the value (the caller's default when the entry is
// absent) or the reason the entry could not be read. Damaged saved data is normal input, so
// readers return this instead of throwing; whoever handles the failure logs it once.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace ww::storage {

template <class T>
class [[nodiscard]] ReadResult {
  public:
    ReadResult(T value) : value_(std::move(value)) {}

    static ReadResult Failure(std::string reason) {
        ReadResult r;
        r.error_ = std::move(reason);
        return r;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only when ok().
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    // Empty when ok().
    const std::string& error() const { return error_; }
    T value_or(T fallback) const& { return value_ ? *value_ : std::move(fallback); }
    T value_or(T fallback) && { return value_ ? std::move(*value_) : std::move(fallback); }

  private:
    ReadResult() = default;
    std::optional<T> value_;
    std::string error_;
};

}  // namespace ww::storage
