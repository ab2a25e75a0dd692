#include "game/wheel/PanScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Ascii.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/ui/Text.h"
#include "framework/ConfigController.h"
#include "framework/MonoUtilsScript.h"
#include "framework/PluginExtension.h"
#include "framework/Sound.h"
#include "framework/Timer.h"
#include "game/daily/DailyPuzzle.h"
#include "game/wheel/LineDrawerScript.h"
#include "game/wheel/TextPreviewScript.h"
#include "storage/Prefs.h"

namespace ww::game {

using engine::Vec3;

PanScript* PanScript::instance = nullptr;

namespace {

// The size a letter gets when the configuration's own is missing or absurd.
constexpr float FALLBACK_LETTER_FONT = 52;

}  // namespace

void PanScript::Awake() {
    instance = this;
    // Also here, not only in Start: the controller's Start may run before this one (tree
    // order), and Load must key the saved order with the level in play either way.
    CopySelectedLevel();
}

void PanScript::Start() {
    CopySelectedLevel();
}

void PanScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PanScript::CopySelectedLevel() {
    board = DailyPuzzle::CurrentBoard();
}

void PanScript::Load(std::shared_ptr<const GameLevelScript> levelRecord) {
    ClearLetters();
    gameLevel = std::move(levelRecord);
    const std::string_view letters = gameLevel ? gameLevel->Letters() : std::string_view{};
    numLetters = int(letters.size());
    engine::GameObject* centre = centerPoint.get();
    if (!centre) engine::Log::Error("PanScript: no centre point; the letters stand nowhere");

    float angle = 90;
    const float step = numLetters > 0 ? 360.f / float(numLetters) : 0.f;
    for (int k = 0; k < numLetters; ++k) {
        const float radians = angle * (engine::PI / 180.f);
        Vec3 local{RADIUS * std::cos(radians), RADIUS * std::sin(radians), 0};
        letterLocalPositions.push_back(local);
        letterPositions->push_back(centre ? centre->TransformPoint(local) : local);
        angle += step;
    }
    if (LineDrawerScript::instance) LineDrawerScript::instance->letterPositions = letterPositions;

    const auto* utils = framework::MonoUtilsScript::instance;
    const float fontSize =
        framework::ConfigController::Config().DiskMainSceneFontSizeOr(FALLBACK_LETTER_FONT);
    for (int i = 0; i < numLetters; ++i) {
        engine::Text* label = nullptr;
        if (centre && utils && utils->letter) {
            engine::GameObject& object = engine().Instantiate(utils->letter, "Letter", centre);
            object.localScale = {1, 1, 1};
            object.localRotation = RandomTilt();
            label = object.GetComponent<engine::Text>();
        }
        if (label) {
            label->text = std::string(1, engine::ascii::Upper(letters[size_t(i)]));
            label->fontSize = fontSize;
        } else if (i == 0) {
            engine::Log::Error("PanScript: no letter template with a text label");
        }
        letterTexts.emplace_back(label);
    }

    indexes = storage::Prefs::GetPanWordIndexes(board.world, board.subWorld, board.level);
    bool fits = int(indexes.size()) == numLetters;
    if (fits && !IsSlotOrder(indexes)) {
        // The right length but not a permutation: reading it would show a letter twice or
        // index past the word. Treated like an entry the store found damaged.
        engine::Log::Error("PanScript: the saved wheel order of level " +
                           std::to_string(board.world) + "/" + std::to_string(board.subWorld) +
                           "/" + std::to_string(board.level) + " is not an order of " +
                           std::to_string(numLetters) +
                           " letters; laying out the level's first order instead");
        fits = false;
    }
    if (!fits) {
        indexes.resize(size_t(numLetters));
        for (int i = 0; i < numLetters; ++i)
            indexes[size_t(i)] = i;
        // Seeded with the level's number in its sub-world only: every sub-world's level k
        // of the same length starts alike, as the level selection's disks expect.
        // The daily puzzle's by its place in the year, the seed its catalogue is checked with.
        framework::PluginExtension::Shuffle(indexes, board.world == DailyPuzzle::WORLD
                                                         ? DailyPuzzle::IndexOf(board.level)
                                                         : board.level);
        storage::Prefs::SetPanWordIndexes(board.world, board.subWorld, board.level, indexes);
    }

    GetPanWord();

    framework::Timer::Schedule(*this, 0, [this] {
        for (int i = 0; i < int(letterTexts.size()); ++i) {
            engine::Text* label = letterTexts[size_t(i)].get();
            int s = SlotOfLetter(i);
            if (label && s >= 0)
                label->gameObject().localPosition = letterLocalPositions[size_t(s)];
        }
    });
}

void PanScript::Shuffle() {
    // One letter (or none) has no other order; the redraw would never end.
    if (numLetters < 2) return;
    GetShuffeWord();
    storage::Prefs::SetPanWordIndexes(board.world, board.subWorld, board.level, indexes);
    for (int i = 0; i < int(letterTexts.size()); ++i) {
        engine::Text* label = letterTexts[size_t(i)].get();
        int s = SlotOfLetter(i);
        if (!label || s < 0) continue;
        engine().tweens().MoveTo(label->gameObject(), letterLocalPositions[size_t(s)],
                                 SHUFFLE_MOVE_TIME, engine::Space::Local);
        label->gameObject().localRotation = RandomTilt();
    }
    if (framework::Sound::instance)
        framework::Sound::instance->Play(framework::Sound::Others::Shuffle);
}

void PanScript::GetPanWord() {
    const std::string_view letters = gameLevel ? gameLevel->Letters() : std::string_view{};
    panWord.clear();
    for (std::int32_t index : indexes)
        panWord += letters[size_t(index)];
    if (TextPreviewScript* preview = textPreview.get()) {
        preview->word = engine::ascii::Upper(panWord);
    }
}

void PanScript::GetShuffeWord() {
    const std::vector<std::int32_t> previous = indexes;
    // Orders are compared, not the letters they spell: with a repeated letter a new order
    // may read as before and still counts.
    do {
        framework::PluginExtension::Shuffle(indexes);
    } while (indexes == previous);
    GetPanWord();
}

int PanScript::SlotOfLetter(int letter) const {
    auto it = std::find(indexes.begin(), indexes.end(), letter);
    return it == indexes.end() ? -1 : int(it - indexes.begin());
}

bool PanScript::IsSlotOrder(const std::vector<std::int32_t>& order) const {
    if (int(order.size()) != numLetters) return false;
    std::vector<bool> seen(order.size(), false);
    for (std::int32_t index : order) {
        if (index < 0 || index >= numLetters || seen[size_t(index)]) return false;
        seen[size_t(index)] = true;
    }
    return true;
}

void PanScript::RefreshPositions() {
    engine::GameObject* centre = centerPoint.get();
    if (!centre) return;
    letterPositions->clear();
    for (const Vec3& local : letterLocalPositions)
        letterPositions->push_back(centre->TransformPoint(local));
}

void PanScript::ClearLetters() {
    for (auto& label : letterTexts)
        if (engine::Text* text = label.get()) text->gameObject().Destroy();
    letterTexts.clear();
    letterLocalPositions.clear();
    letterPositions->clear();
    indexes.clear();
    panWord.clear();
    numLetters = 0;
}

float PanScript::RandomTilt() const {
    return float(engine::Services::Get().random.Range(MIN_TILT, MAX_TILT_EXCLUSIVE));
}

void PanScript::DescribeFields(nlohmann::json& out) const {
    out["numLetters"] = numLetters;
    out["panWord"] = panWord;
    out["indexes"] = indexes;
    out["world"] = board.world;
    out["subWorld"] = board.subWorld;
    out["level"] = board.level;
}

}  // namespace ww::game
