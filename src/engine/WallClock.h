// The wall clock that time stamps read: seconds since 1970-01-01 00:00 local time (no
// time-zone conversion, as the device shows it). Interactive runs follow the system clock
// (shifted by --clock); headless and automation runs hold a value that only frames and the
// "clock" command move, so they are reproducible.
#pragma once

namespace ww::engine {

class WallClock {
  public:
    // Follows the system clock.
    WallClock();

    double Now() const;
    // Holds `seconds` from now on; only Advance moves it.
    void Set(double seconds);
    void Advance(double seconds);
    bool IsManual() const { return manual_; }

    static double SystemLocalSeconds();

    // The clock's range: 1970 to the end of year 9999. A value outside it (a hostile
    // --clock, a clock command, a broken system clock) is held at its nearest end, NaN at
    // 0, so every day number and time difference taken from it stays finite and small.
    static constexpr double LATEST = 253402300799.0;
    static bool InRange(double seconds) { return seconds >= 0 && seconds <= LATEST; }
    static double Clamp(double seconds);

  private:
    bool manual_ = false;
    double value_ = 0;  // manual: the time; system: the offset added to the system time
};

}  // namespace ww::engine
