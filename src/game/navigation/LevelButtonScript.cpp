/*
 * Sets up one level's button: its number, stars, locked or open look, and a small disk with the
 * level's letters. Start reads the world and sub-world from GameStateScript and takes the level
 * from the object's place among its siblings, then calls Load to lay out the letters. The order of
 * the letters is kept in the preferences, and Load makes and stores a new one when the saved one
 * does not fit. A click either refuses a locked level or hands the level to the gameplay scene.
 */
#include "game/navigation/LevelButtonScript.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "framework/CUtils.h"
#include "framework/ConfigController.h"
#include "framework/MonoUtilsScript.h"
#include "framework/Music.h"
#include "framework/PluginExtension.h"
#include "framework/SceneIndex.h"
#include "framework/Shake.h"
#include "framework/Sound.h"
#include "game/board/GameStateScript.h"
#include "game/board/UtilsScript.h"
#include "game/navigation/UnlockState.h"
#include "game/rewards/LevelStars.h"
#include "storage/Prefs.h"

namespace ww::game {

namespace {
constexpr float FALLBACK_LETTER_FONT = 44;
constexpr int MIN_TILT = -15, MAX_TILT = 14;

void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

// A saved order of the right length that is not an order of 0..n-1 would show a letter
// twice; the wheel replaces such an entry too.
bool IsOrderOf(const std::vector<std::int32_t>& order, int n) {
    // Sorted, a proper order must read 0, 1, 2 and so on: {2, 0, 1} passes, while {0, 0, 2} fails
    // at index 1. The sorting is done on a copy, so the caller's order is untouched.
    if (int(order.size()) != n) return false;
    std::vector<std::int32_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < n; ++i)
        if (sorted[size_t(i)] != i) return false;
    return true;
}

}  // namespace

void LevelButtonScript::Start() {
    world = GameStateScript::currentWorld;
    subWorld = GameStateScript::currentSubWorld;
    // The place in the hierarchy is the level, so moving, adding or removing a sibling before this
    // button changes which level it opens.
    level = gameObject().siblingIndex();
    if (levelText) levelText->text = std::to_string(level + 1);

    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->AddListener([this] { OnButtonClick(); }, this);

    gameLevel = UtilsScript::Load(world, subWorld, level);
    // A level that did not load leaves the disk empty, but its stars, state and click are still
    // set up.
    if (gameLevel) Load();

    stars_ = LevelStars::Best(world, subWorld, level);
    // With 2 stars, icons 0 and 1 get the earned colour and the rest the unearned one.
    for (int i = 0; i < int(starIcons.size()); ++i)
        if (auto* icon = starIcons[size_t(i)].get())
            icon->color = i < stars_ ? starEarned : starUnearned;

    switch (LevelState(world, subWorld, level)) {
        case UnlockState::Solved:
            if (background) solvedSprite.ApplyTo(*background);
            SetShown(star.get(), true);
            break;
        case UnlockState::Current:
            SetShown(levelText.get(), true);
            SetShown(star.get(), true);
            if (background) currentSprite.ApplyTo(*background);
            break;
        case UnlockState::Locked:
            // The click handler relies on this flag, so it keeps the state found at Start.
            locked_ = true;
            if (background) lockedSprite.ApplyTo(*background);
            SetShown(star.get(), false);
            SetShown(levelText.get(), false);
            break;
    }
}

void LevelButtonScript::Load() {
    const std::string_view letters = gameLevel ? gameLevel->Letters() : std::string_view{};
    const int n = int(letters.size());
    // Leaves before the division by n and before the saved order is read or replaced.
    if (n == 0) return;

    letterLocalPositions.clear();
    for (int i = 0; i < n; ++i) {
        // The slots start at the top and go round by equal steps: 4 letters stand at 90, 180, 270
        // and 360 degrees, which is top, left, bottom and right when y points up.
        const float radians = (90.f + float(i) * 360.f / float(n)) * (engine::PI / 180.f);
        letterLocalPositions.push_back({RADIUS * std::cos(radians), RADIUS * std::sin(radians), 0});
    }

    const auto* utils = framework::MonoUtilsScript::instance;
    engine::GameObject* centre = centerPoint.get();
    const float fontSize =
        framework::ConfigController::Config().DiskSelectLevelFontSizeOr(FALLBACK_LETTER_FONT);
    letterTexts.clear();
    for (int i = 0; i < n; ++i) {
        engine::Text* label = nullptr;
        if (centre && utils && utils->letter) {
            engine::GameObject& object = engine().Instantiate(utils->letter, "Letter", centre);
            object.localScale = {1, 1, 1};
            // The 1 is added so that MAX_TILT itself can come up, the upper bound of a
            // whole-number range being left out.
            object.localRotation =
                float(engine::Services::Get().random.Range(MIN_TILT, MAX_TILT + 1));
            label = object.GetComponent<engine::Text>();
        }
        if (label) {
            label->text =
                std::string(1, char(std::toupper(static_cast<unsigned char>(letters[size_t(i)]))));
            label->fontSize = fontSize;
        } else if (i == 0) {
            // Logged for the first letter only, so a missing template gives one message for each
            // disk and not one for each letter.
            engine::Log::Error(
                "LevelButtonScript: no centre point or no letter template; the "
                "disk of level " +
                std::to_string(level + 1) + " stays empty");
        }
        // Added even when null, so that index i here stays the same letter as index i in the
        // level's letters; the placing loop relies on that.
        letterTexts.emplace_back(label);
    }

    std::vector<std::int32_t> order = storage::Prefs::GetPanWordIndexes(world, subWorld, level);
    if (!IsOrderOf(order, n)) {
        // Only a list of the right length with wrong contents is logged; one of another length,
        // such as an empty one, is replaced silently.
        if (int(order.size()) == n)
            engine::Log::Error("LevelButtonScript: the saved wheel order of level " +
                               storage::Prefs::LevelKey("", world, subWorld, level) +
                               " is not an order of its letters; a new one is made");
        // Brings a list of any length to n entries, which iota then overwrites with 0 to n - 1
        // before the shuffle.
        order.resize(size_t(n));
        std::iota(order.begin(), order.end(), 0);
        framework::PluginExtension::Shuffle(order, level);
        storage::Prefs::SetPanWordIndexes(world, subWorld, level, order);
    }

    for (int i = 0; i < n; ++i) {
        engine::Text* label = letterTexts[size_t(i)].get();
        // The order lists the letter for each slot, and the search turns that round: with {2, 0,
        // 1}, letter 0 goes to slot 1, letter 1 to slot 2 and letter 2 to slot 0. It finds each
        // letter because the order holds every index once by now.
        auto slot = std::find(order.begin(), order.end(), i) - order.begin();
        if (label) label->gameObject().localPosition = letterLocalPositions[size_t(slot)];
    }
}

void LevelButtonScript::OnButtonClick() {
    // `level` counts from 0 and the labels from 1, so `level` is also the shown number of the
    // level before: the button labelled 5 asks for level 4.
    if (locked_) {
        // Levels open one after another: the one before this is what opens it.
        framework::RefuseLocked(gameObject(),
                                level > 0 ? "Finish level " + std::to_string(level) + " first"
                                          : "Finish the sub-world before this one first");
        return;
    }
    // Only the level is set here, because the world and sub-world were taken from GameStateScript
    // in the first place.
    GameStateScript::currentLevel = level;
    framework::CUtils::LoadScene(framework::GAMEPLAY_SCENE, true);
    if (framework::Sound::instance)
        framework::Sound::instance->PlayButton(framework::Sound::Button::Default);
    if (framework::Music::instance) {
        static constexpr std::array TRACKS{framework::Music::Type::Main_0,
                                           framework::Music::Type::Main_1,
                                           framework::Music::Type::Main_2};
        framework::Music::instance->Play(framework::CUtils::GetRandom(TRACKS));
    }
}

void LevelButtonScript::DescribeFields(nlohmann::json& out) const {
    out["world"] = world;
    out["subWorld"] = subWorld;
    out["level"] = level;
    // The state is worked out afresh here, unlike `locked_` and the stars, which date from Start.
    out["state"] = UnlockStateName(LevelState(world, subWorld, level));
    std::string disk;
    // Gives the letters in the level's own order, not in the order they stand round the disk, and
    // skips those without a label.
    for (const auto& label : letterTexts)
        if (label) disk += label->text;
    out["letters"] = disk;
    out["stars"] = stars_;
}

}  // namespace ww::game
