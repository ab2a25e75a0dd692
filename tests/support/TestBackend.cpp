/*
 * Hands each null backend a newly made font library as its text measurer, so no two share one.
 */
#include "support/TestBackend.h"

#include "engine/sdl/FontLibrary.h"

namespace ww::test {

std::unique_ptr<engine::TextMeasurer> GameFonts() {
    return std::make_unique<engine::sdl::FontLibrary>();
}

std::unique_ptr<engine::NullBackend> MakeNullBackend(engine::Vec2 windowSize) {
    return std::make_unique<engine::NullBackend>(GameFonts(), windowSize);
}

}  // namespace ww::test
