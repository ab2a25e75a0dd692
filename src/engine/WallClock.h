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

  private:
    bool manual_ = false;
    double value_ = 0;  // manual: the time; system: the offset added to the system time
};

}  // namespace ww::engine
