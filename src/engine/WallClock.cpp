/*
 * Gives local wall time in seconds. The one stored value is the whole time once Set was called and
 * an offset from the system clock otherwise, so Advance can add to it in both cases.
 */
#include "engine/WallClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace ww::engine {

WallClock::WallClock() = default;

double WallClock::SystemLocalSeconds() {
    using namespace std::chrono;
    auto now = system_clock::now();
    double utc = duration<double>(now.time_since_epoch()).count();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // One hour ahead of UTC adds 3600.
    return utc + double(local.tm_gmtoff);
}

double WallClock::Clamp(double seconds) {
    // std::clamp would let NaN through, so it becomes 0 first.
    if (std::isnan(seconds)) return 0;
    return std::clamp(seconds, 0.0, LATEST);
}

double WallClock::Now() const {
    return Clamp(manual_ ? value_ : SystemLocalSeconds() + value_);
}

void WallClock::Set(double seconds) {
    manual_ = true;
    value_ = Clamp(seconds);
}

void WallClock::Advance(double seconds) {
    if (std::isnan(seconds)) return;
    // The offset of a system clock may be negative; the sum stays finite either way.
    value_ = std::clamp(value_ + seconds, -LATEST, LATEST);
}

}  // namespace ww::engine
