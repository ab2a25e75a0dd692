/*
 * Works out which sub-world an entry stands for from its place in the hierarchy, draws its state,
 * and answers taps on it. Start does the first two and attaches the button; entries the level
 * table does not cover are drawn locked and get no listener. ShowLocked also sets the flag that
 * OnButtonClick reads to choose between refusing the tap and opening level selection. Moving an
 * entry or a page among its siblings therefore changes which levels it opens.
 */
#include "game/navigation/WorldItemScript.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/CUtils.h"
#include "framework/SceneIndex.h"
#include "framework/Shake.h"
#include "framework/Sound.h"
#include "game/board/ConstScript.h"
#include "game/board/GameStateScript.h"
#include "game/board/UtilsScript.h"
#include "game/navigation/UnlockState.h"
#include "storage/Prefs.h"

namespace ww::game {

namespace {

void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

}  // namespace

void WorldItemScript::Start() {
    SetShown(clearImage.get(), false);
    SetShown(highlight.get(), false);

    engine::GameObject& self = gameObject();
    engine::GameObject* page = self.parent() ? self.parent()->parent() : nullptr;
    // An entry without a grandparent gets world -1, which the range check below catches before the
    // level table is asked.
    world = page ? page->siblingIndex() : -1;
    subWorld = self.siblingIndex();
    if (world < 0 || world >= UtilsScript::NUM_WORLD || subWorld >= ConstScript::NUM_SUBWORLD) {
        // A page or an entry the level table does not know: it must not lead anywhere.
        engine::Log::Error("WorldItemScript: entry " + self.path() + " stands for world " +
                           std::to_string(world) + ", sub-world " + std::to_string(subWorld) +
                           ", which has no levels; shown locked");
        // Returning here skips AddListener, so a tap on such an entry does not even bring up the
        // refusal.
        ShowLocked(0);
        return;
    }

    const int n = UtilsScript::GetNumLevels(world, subWorld);
    switch (SubWorldState(world, subWorld)) {
        case UnlockState::Solved:
            if (processText) processText->text = std::to_string(n) + "/" + std::to_string(n);
            SetShown(clearImage.get(), true);
            if (txtNumlevelMax) txtNumlevelMax->color = REACHABLE_COLOR;
            SetShown(processText.get(), true);
            break;
        case UnlockState::Current:
            // The index of the unlocked level equals the number of levels solved before it: with
            // index 3 of 10, levels 0 to 2 are done and the counter reads "3/10".
            if (processText)
                processText->text =
                    std::to_string(storage::Prefs::unlockedLevel()) + "/" + std::to_string(n);
            if (txtNumlevelMax) txtNumlevelMax->color = REACHABLE_COLOR;
            SetShown(processText.get(), true);
            SetShown(highlight.get(), true);
            highlighted_ = true;
            break;
        case UnlockState::Locked:
            ShowLocked(n);
            break;
    }

    // Locked entries get the listener too, because their tap has to explain what opens them.
    if (engine::Button* b = button.get()) b->AddListener([this] { OnButtonClick(); }, this);
}

void WorldItemScript::ShowLocked(int numLevels) {
    locked_ = true;
    for (const auto& graphic : {itemName, itemNumber, itemNumberBack})
        if (graphic) SetColorAlpha(*graphic, LOCKED_ALPHA);
    if (play) playUnactive.ApplyTo(*play);
    // Written although the label is hidden on the next line: DescribeFields still reports the
    // text.
    if (processText) processText->text = "0/" + std::to_string(numLevels);
    SetShown(processText.get(), false);
}

void WorldItemScript::OnButtonClick() {
    if (locked_) {
        // Sub-worlds open in order: the one before this one (or the world before) opens it.
        engine::GameObject& self = gameObject();
        std::string before;
        if (subWorld > 0 && self.parent()) {
            const auto& siblings = self.parent()->children();
            // Keeps subWorld - 1 inside the list should the entry have changed places since Start
            // read its index. If no name is found, `before` stays empty and a more general message
            // is used.
            if (size_t(subWorld) <= siblings.size())
                if (auto* prev = siblings[size_t(subWorld - 1)]->GetComponent<WorldItemScript>())
                    if (prev->subWorldName) before = prev->subWorldName->text;
        }
        // Worlds are counted from 0 here but from 1 in the message, so the index of this world is
        // already the number of the one before: on the third page, world 2, it says "Finish world
        // 2 first".
        framework::RefuseLocked(self, !before.empty() ? "Finish " + before + " first"
                                      : world > 0
                                          ? "Finish world " + std::to_string(world) + " first"
                                          : "Finish the levels before this first");
        return;
    }
    // The selection is written before the scene change is requested, so level selection finds it
    // when it opens.
    GameStateScript::currentWorld = world;
    GameStateScript::currentSubWorld = subWorld;
    GameStateScript::currentSubWorldName = subWorldName ? subWorldName->text : std::string{};
    framework::CUtils::LoadScene(framework::LEVEL_SCENE, true);
    if (framework::Sound::instance)
        framework::Sound::instance->PlayButton(framework::Sound::Button::Default);
}

void WorldItemScript::SetColorAlpha(engine::Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}

void WorldItemScript::DescribeFields(nlohmann::json& out) const {
    out["world"] = world;
    out["subWorld"] = subWorld;
    out["locked"] = locked_;
    out["highlighted"] = highlighted_;
    if (processText) out["processText"] = processText->text;
}

}  // namespace ww::game
