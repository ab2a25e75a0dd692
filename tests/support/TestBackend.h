// The null backend as the tests use it: the SDL backend's font library measures its text,
// so layouts in tests are those of the drawn game.
#pragma once

#include <memory>

#include "engine/NullBackend.h"

namespace ww::test {

std::unique_ptr<engine::TextMeasurer> GameFonts();
std::unique_ptr<engine::NullBackend> MakeNullBackend(engine::Vec2 windowSize = {540, 960});

}  // namespace ww::test
