// Whether the player wants the game's house adverts: the home screen's banner and a card
// between levels. Off until the player turns "Show house adverts" on in the settings; an
// encrypted bool under KEY (absent or damaged reads as off). Set writes the entry (the
// frame's commit saves it) and raises onChanged, so a banner on screen comes or goes at once.
// The rewarded card the player asks for is not an advert in this sense and always stays.
// Main thread only.
#pragma once

#include "engine/Event.h"

namespace ww::game {

class AdvertSetting {
  public:
    AdvertSetting() = delete;

    static constexpr const char* KEY = "show_house_ads";

    static bool Get();
    static void Set(bool on);
    static inline engine::Event<> onChanged;
};

}  // namespace ww::game
