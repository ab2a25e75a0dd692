// Typing on a physical keyboard as a second way to spell: a typed letter picks the first
// free slot showing it (Shift+B and Shift+W ask for the board and the wheel aloud instead),
// Backspace takes the last letter back, Enter hands the word to the answer check as a release
// would. It goes through the drag input, so the preview, the line and the feedback behave as for a
// drag. Ignored while a dialog shows, while anything that takes touches covers the wheel (the share
// panel's overlay, the away card: a finger could not reach the letters either), or while a drag is
// under way; a press starts a fresh chain, so typed and dragged letters never mix. Needs the wheel
// and the drag input of its scene (the instances unless set).
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace ww::game {

class LineDrawerScript;
class PanScript;

class KeyboardWordInput : public engine::Component {
  public:
    engine::Ref<PanScript> wheel;
    engine::Ref<LineDrawerScript> lineDrawer;

    // The first slot showing `letter` (either case) that is not chosen yet, or -1.
    int FreeSlotFor(char letter) const;

    // Something that takes touches lies over the wheel's centre.
    bool WheelCovered() const;

    void Start() override;
    void Update() override;
};

}  // namespace ww::game
