// One-off repairs of saved state, run before the component's first frame; each repair runs
// once per installation and leaves a flag in the plain store. FixIssue011 drops the saved
// answer-line progress of a player whose furthest level is level 9 or 15 (zero based) of
// world 0, sub-world 2, and nobody else's. FixCatalogueUpdate does the same for the levels
// whose answers the catalogue update of issue 016 changed while keeping their count and
// lengths: their old progress would still fit the board and show cells of words the player
// never found (progress of any other shape is dropped as misfit when the board loads). Both
// only help if they run before the gameplay scene reads that progress, so they belong to the
// home scene.
// ClampUnlockedPosition runs at every start: an unlocked position outside the level table (a
// damaged or edited save) would lock every level or point at no record; a negative one
// becomes (0, 0, 0), one beyond the table the end position (10, 0, 0).
#pragma once

#include "engine/Component.h"

namespace ww::game {

class FixIssues : public engine::Component {
  public:
    // Plain-store int, 1 once the repair has run.
    static constexpr const char* ISSUE_011_FIXED = "issue_011_fixed";

    // Plain-store int, 1 once the catalogue update's repair has run.
    static constexpr const char* CATALOGUE_UPDATE_FIXED = "issue_016_fixed";

    static void FixIssue011();
    static void ClampUnlockedPosition();
    static void FixCatalogueUpdate();

    void Start() override;
};

}  // namespace ww::game
