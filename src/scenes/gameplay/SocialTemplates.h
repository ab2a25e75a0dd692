// The gameplay scene's share panel: a bottom sheet that slides up over a dimmed screen with
// the ask-a-friend button, and the round share button beside the wheel that opens it.
#pragma once

#include "engine/Math.h"
#include "engine/Scene.h"
#include "scenes/Builder.h"

namespace ww::game {
class SocialRegionScript;
}

namespace ww::scenes {

// A root of `scene` ("SocialRegion") holding the overlay, the panel and its two places.
game::SocialRegionScript& BuildSocialRegion(engine::Scene& scene);
// "ButtonSocial" at `position` (canvas px from the centre) on `canvas`.
void AddSocialButton(Ui canvas, game::SocialRegionScript& social, engine::Vec2 position);

}  // namespace ww::scenes
