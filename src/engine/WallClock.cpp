/*
 * Gives local time either as the system clock plus an offset or as a held value. Set turns on the
 * held value, and no method turns it off.
 */
#include "engine/WallClock.h"

#include <chrono>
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
    // tm_gmtoff is seconds east of UTC, so UTC+2 adds 7200.
    return utc + double(local.tm_gmtoff);
}

double WallClock::Now() const {
    return manual_ ? value_ : SystemLocalSeconds() + value_;
}

void WallClock::Set(double seconds) {
    manual_ = true;
    value_ = seconds;
}

void WallClock::Advance(double seconds) {
    value_ += seconds;
}

}  // namespace ww::engine
