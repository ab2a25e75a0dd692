/*
 * Start registers the tap on the object's button, and OnTap asks `word` anew at each tap, so the
 * answer fits the state at that moment and not the one at the scene's start.
 */
#include "game/definitions/WordTapScript.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "framework/Sound.h"
#include "game/definitions/DefinitionCardScript.h"
#include "game/definitions/WordBook.h"

namespace ww::game {

void WordTapScript::Start() {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("WordTapScript: no button on " + gameObject().name);
        return;
    }
    button->AddListener([this] { OnTap(); }, this);
}

void WordTapScript::OnTap() {
    // Calling an unset std::function throws, so an unset `word` counts as empty text.
    std::string shown = word ? word() : std::string();
    if (shown.empty()) return;
    if (auto* sound = framework::Sound::instance)
        sound->PlayButton(framework::Sound::Button::Default);
    DefinitionCardScript::ShowFor(shown, show, WordBook::KindName(kind));
}

}  // namespace ww::game
