/*
 * Settles which renderer this run asks for and who chose it: the command line first, then the
 * stored value, else Auto with an empty chosenBy.
 */
#include "app/RendererSetting.h"

#include "engine/Log.h"

namespace ww::app {

using engine::sdl::RendererChoice;

RendererSetting RendererSetting::Resolve(std::optional<RendererChoice> commandLine,
                                         engine::PreferenceStore& store, bool remember) {
    if (commandLine) {
        if (remember) store.SetString(KEY, engine::sdl::RendererChoiceName(*commandLine));
        return {*commandLine, "--renderer"};
    }
    if (!store.HasKey(KEY)) return {};
    const std::string saved = store.GetString(KEY);
    if (auto choice = engine::sdl::ParseRendererChoice(saved))
        return {*choice, "the saved setting"};
    // The unknown value stays in the store, so later runs log it again until a valid choice
    // replaces it.
    engine::Log::Error("Video: the saved renderer \"" + saved +
                       "\" is not auto, gl or software; choosing automatically");
    return {};
}

}  // namespace ww::app
