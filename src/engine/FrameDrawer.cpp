/*
 * Renders a frame and remembers it with the output size, or skips it when nothing differs.
 */
#include "engine/FrameDrawer.h"

#include <utility>

namespace ww::engine {

bool FrameDrawer::Present(Backend& backend, DrawList& frame) {
    const Vec2 output = backend.outputSize();
    // The lists are compared only once the other tests hold.
    if (valid_ && output == outputSize_ && backend.settled() && frame == shown_) {
        changing_ = false;
        return false;
    }
    backend.Render(frame);
    ++framesDrawn_;
    std::swap(shown_, frame);
    outputSize_ = output;
    valid_ = true;
    changing_ = true;
    return true;
}

}  // namespace ww::engine
