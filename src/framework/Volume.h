// The player's volume levels: a percent from 0 to 100 in steps of STEP, saved as an encrypted
// int under the player's key (absent reads as 100; a damaged or unknown entry is logged and
// reads as the nearest step). Sound and Music apply them to their channels.
#pragma once

#include <string_view>

namespace ww::framework {

class Volume {
  public:
    Volume() = delete;
    static constexpr int STEP = 10;
    static constexpr int MAX = 100;

    static int Read(std::string_view key);
    static void Write(std::string_view key, int percent);
    // The nearest step within 0..MAX.
    static int Snap(int percent);
};

}  // namespace ww::framework
