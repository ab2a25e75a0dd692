// The look of the house adverts: the full-screen card (its caption, emblem, headline and
// text, the countdown "Countdown"/"CountdownText" and the close button "ButtonCloseAd") and
// the slim bottom banner. Texts and colours come from the theme.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace ww::scenes {

struct AdContent {
    std::string headline;
    std::string body;
    std::string emblem;  // up to five letters on the card's little wheel
};

// A tip of the game, or a preview of a world the player has not reached yet; drawn from the
// engine's random source, so a seeded run shows the same cards.
AdContent PickAdContent();
engine::Template HouseAdCardTemplate(AdContent content);
void BuildHouseBanner(engine::GameObject& root);

}  // namespace ww::scenes
