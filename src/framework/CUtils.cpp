/*
 * Implements the clock, time stamp and curve helpers; stamps go through one key builder, so reads
 * and writes agree on the entry's name.
 */
#include "framework/CUtils.h"

#include <cmath>

#include "storage/CSecurePrefs.h"

namespace ww::framework {

namespace {
std::string ActionKey(std::string_view action) {
    return std::string(action) + "_time";
}
}  // namespace

double CUtils::GetCurrentTime() {
    return engine::Services::Get().clock.Now();
}

void CUtils::SetActionTime(std::string_view action) {
    SetActionTime(action, GetCurrentTime());
}

void CUtils::SetActionTime(std::string_view action, double time) {
    storage::CSecurePrefs::SetDouble(ActionKey(action), time);
}

bool CUtils::HasActionTime(std::string_view action) {
    return storage::CSecurePrefs::HasKey(ActionKey(action));
}

double CUtils::GetActionTime(std::string_view action) {
    // A result of 0 can also mean no stamp; HasActionTime tells the two apart.
    return storage::CSecurePrefs::GetDouble(ActionKey(action), 0);
}

engine::Vec3 CUtils::GetMiddlePoint(engine::Vec3 begin, engine::Vec3 end, float delta) {
    // Single precision throughout, like the paths it bends.
    constexpr float MIN_LENGTH = 1e-5f;
    engine::Vec3 d = end - begin;
    engine::Vec3 mid = begin + d * 0.5f;
    engine::Vec3 perpendicular(-d.y, d.x, 0);
    float length = std::sqrt(d.y * d.y + d.x * d.x);
    // The minimum length avoids dividing by zero. From (0,0) to (10,0) with delta 2, the unit is
    // (0,1) and the result (5,2).
    engine::Vec3 unit = length > MIN_LENGTH ? perpendicular / length : engine::Vec3(0, 0, 0);
    return mid + unit * delta;
}

}  // namespace ww::framework
