#include "storage/ArrayPrefs.h"

namespace ww::storage {

std::string ArrayTypeName(std::uint8_t tag) {
    static constexpr const char* NAMES[] = {"Float",   "Int32",   "Bool",       "String",
                                            "Vector2", "Vector3", "Quaternion", "Color"};
    return tag < std::size(NAMES) ? NAMES[tag] : std::to_string(tag);
}

}  // namespace ww::storage
