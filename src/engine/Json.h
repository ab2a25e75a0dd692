// JSON reading with nlohmann-json: parse without exceptions, and fill a record's fields
// by name. A member that is absent leaves the field as it is; a member of the wrong type
// leaves it too and is reported, so a damaged text never half-fills a record silently.
#pragma once

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ww::engine {

// The parsed value, or nothing with the reason in `error`.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);

// Whether `v` is a whole number that T holds exactly. Checked on the number's own sign:
// an unsigned 2^64 - 1 must not pass as -1 once narrowed.
template <class T>
bool IntegerFits(const nlohmann::json& v) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned())
        return v.template get<unsigned long long>() <=
               static_cast<unsigned long long>(std::numeric_limits<T>::max());
    long long n = v.template get<long long>();
    return n >= static_cast<long long>(std::numeric_limits<T>::min()) &&
           (n < 0 || static_cast<unsigned long long>(n) <=
                         static_cast<unsigned long long>(std::numeric_limits<T>::max()));
}

class JsonFields {
  public:
    explicit JsonFields(const nlohmann::json& object) : object_(object) {}

    template <class T>
    JsonFields& Field(std::string_view name, T& out) {
        auto it = object_.find(name);
        if (it == object_.end()) return *this;
        if (!Fits<T>(*it)) {
            errors_.push_back("member \"" + std::string(name) + "\" has the wrong type");
            return *this;
        }
        out = it->template get<T>();
        return *this;
    }

    // A nested record read with its own fill function.
    template <class T, class Fill>
    JsonFields& Object(std::string_view name, T& out, Fill fill) {
        auto it = object_.find(name);
        if (it == object_.end()) return *this;
        if (!it->is_object()) {
            errors_.push_back("member \"" + std::string(name) + "\" is not an object");
            return *this;
        }
        JsonFields nested(*it);
        fill(nested, out);
        for (auto& e : nested.errors_)
            errors_.push_back(std::string(name) + "." + e);
        return *this;
    }

    const std::vector<std::string>& errors() const { return errors_; }
    bool ok() const { return errors_.empty(); }

  private:
    template <class T>
    static bool Fits(const nlohmann::json& v) {
        if constexpr (std::is_same_v<T, bool>)
            return v.is_boolean();
        else if constexpr (std::is_integral_v<T>)
            return IntegerFits<T>(v);
        else if constexpr (std::is_floating_point_v<T>)
            return v.is_number();
        else if constexpr (std::is_same_v<T, std::string>)
            return v.is_string();
        else
            return true;
    }

    const nlohmann::json& object_;
    std::vector<std::string> errors_;
};

}  // namespace ww::engine
