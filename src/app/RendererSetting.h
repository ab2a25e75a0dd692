// The renderer the player chose, kept in the preference store (a string: "auto", "gl" or
// "software") so that it holds for the next runs too. `--renderer` chooses for this run and
// is remembered; a stored value that is none of the three is logged and reads as auto.
#pragma once

#include <optional>
#include <string>

#include "engine/PreferenceStore.h"
#include "engine/sdl/RendererChoice.h"

namespace ww::app {

struct RendererSetting {
    static constexpr const char* KEY = "renderer";

    engine::sdl::RendererChoice choice = engine::sdl::RendererChoice::Auto;
    std::string chosenBy;  // for the log: "--renderer", "the saved setting"

    // This run's choice: the command line's (stored when `remember`), else the stored one.
    static RendererSetting Resolve(std::optional<engine::sdl::RendererChoice> commandLine,
                                   engine::PreferenceStore& store, bool remember);
};

}  // namespace ww::app
