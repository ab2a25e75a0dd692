// FrameStep::Draw's "did anything change": hands the backend a frame only when it differs from the
// one on screen, or when the screen must be drawn again anyway (its pixels were lost, the
// output changed size, or the backend drew stand-ins it replaces on a later draw). An idle
// screen therefore costs no drawing and no presenting.
#pragma once

#include "engine/Backend.h"
#include "engine/DrawList.h"

namespace ww::engine {

class FrameDrawer {
  public:
    // Renders `frame` unless the screen already shows it; true when it rendered.
    bool Present(Backend& backend, DrawList frame);
    // The next Present renders whatever the frame holds.
    void Invalidate() { valid_ = false; }

    // The last Present rendered (the screen changed), or the backend still settles.
    bool changing() const { return changing_; }
    long framesDrawn() const { return framesDrawn_; }

  private:
    DrawList shown_;
    Vec2 outputSize_;
    bool valid_ = false;
    bool changing_ = false;
    long framesDrawn_ = 0;
};

}  // namespace ww::engine
