#include "game/board/MainControllerScript.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "framework/CUtils.h"
#include "framework/DialogController.h"
#include "framework/Music.h"
#include "framework/SceneIndex.h"
#include "framework/Sound.h"
#include "framework/Timer.h"
#include "framework/Toast.h"
#include "game/board/GameStateScript.h"
#include "game/board/UtilsScript.h"
#include "game/board/WordRegionScript.h"
#include "game/daily/DailyCalendar.h"
#include "game/daily/DailyPuzzle.h"
#include "game/daily/DailyStreak.h"
#include "game/navigation/Celebration.h"
#include "game/navigation/LevelCompletion.h"
#include "game/navigation/UnlockState.h"
#include "game/rewards/CurrencyController.h"
#include "game/rewards/LevelStars.h"
#include "game/stats/Statistics.h"
#include "game/wheel/PanScript.h"
#include "storage/Prefs.h"

namespace ww::game {

using framework::DialogController;
using framework::DialogShow;
using framework::DialogType;

MainControllerScript* MainControllerScript::instance = nullptr;

namespace {

// A longer title (the daily puzzle's date) shrinks to its box rather than running under the
// buttons beside it.
void SetTitle(engine::Text& label, const std::string& text) {
    label.text = text;
    const float width = label.preferredWidth(), room = label.gameObject().size.x;
    if (room > 0 && width > room) label.fontSize *= room / width;
}
}  // namespace

void MainControllerScript::Awake() {
    BaseController::Awake();
    instance = this;
}

void MainControllerScript::OnDestroy() {
    if (instance == this) instance = nullptr;
    // The daily puzzle is played once per visit: the next gameplay scene is the main game's
    // unless the daily button asks again.
    if (dailyDay) GameStateScript::dailyDay.reset();
}

void MainControllerScript::Start() {
    BaseController::Start();
    // The level button chose one of the gameplay tracks; a level reached another way (a
    // new player's Play, automation) picks one itself.
    if (auto* music = framework::Music::instance) {
        using Type = framework::Music::Type;
        if (music->currentType != Type::Main_0 && music->currentType != Type::Main_1 &&
            music->currentType != Type::Main_2) {
            static constexpr Type TRACKS[] = {Type::Main_0, Type::Main_1, Type::Main_2};
            music->Play(framework::CUtils::GetRandom(TRACKS));
        }
    }
    dailyDay = GameStateScript::dailyDay;
    board = DailyPuzzle::CurrentBoard();
    const std::string title = dailyDay ? "Daily " + DailyCalendar::DateText(*dailyDay)
                                       : "Level " + std::to_string(board.level + 1);
    gameLevel = dailyDay ? DailyPuzzle::Load(*dailyDay)
                         : UtilsScript::Load(board.world, board.subWorld, board.level);
    if (subWorldText) subWorldText->text = dailyDay ? "" : GameStateScript::currentSubWorldName;
    if (!gameLevel) {
        // Load has logged why; the player only learns that this level cannot be played now.
        if (framework::Toast::instance)
            framework::Toast::instance->ShowMessage(
                dailyDay ? "Today's puzzle could not be opened" : "This level could not be opened",
                BROKEN_LEVEL_DELAY);
        const int back = dailyDay ? framework::HOME_SCENE : framework::LEVEL_SCENE;
        framework::Timer::Schedule(*this, BROKEN_LEVEL_DELAY,
                                   [back] { framework::CUtils::LoadScene(back, true); });
        if (levelNameText) SetTitle(*levelNameText, title);
        return;
    }
    // The furthest level keeps its hints across restarts; a replay counts its own.
    hintsAtStart = LevelState(board.world, board.subWorld, board.level) == UnlockState::Solved
                       ? storage::Prefs::GetNumHint(board.world, board.subWorld, board.level)
                       : 0;
    if (PanScript::instance) PanScript::instance->Load(gameLevel);
    if (WordRegionScript::instance) WordRegionScript::instance->Load(gameLevel);
    if (!dailyDay && board == BoardAddress{}) {
        framework::Timer::Schedule(*this, HOW_TO_PLAY_DELAY, [] {
            if (DialogController::instance)
                DialogController::instance->ShowDialog(DialogType::HowtoPlay,
                                                       DialogShow::REPLACE_CURRENT);
        });
    }
    if (levelNameText) SetTitle(*levelNameText, title);
}

void MainControllerScript::Update() {
    auto* dialogs = DialogController::instance;
    if (!dialogs || !engine().input().backKeyDown()) return;
    // One press acts once: a dialog that closed on it this frame has already taken it.
    if (!dialogs->IsDialogShowing() && dialogs->ConsumeBackKey())
        dialogs->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
}

void MainControllerScript::OnComplete() {
    if (isGameComplete) return;
    isGameComplete = true;
    // Decided and stored in this frame, with the board's cleared progress: leaving or being
    // killed during the pause before the win dialog loses nothing, and nothing pays twice.
    float delay = WIN_DELAY;
    if (dailyDay) {
        DailyOutcome outcome = DailyStreak::Complete(*dailyDay, DailyPuzzle::Today());
        if (outcome.paid) CurrencyController::CreditBalance(outcome.reward, RubyReason::Daily);
        GameStateScript::lastDaily = outcome;
    } else {
        const bool solvedBefore =
            LevelState(board.world, board.subWorld, board.level) == UnlockState::Solved;
        GameStateScript::lastCompletion = LevelCompletion::Complete(board);
        // Hints of this play: a replay starts from what earlier plays used.
        int hints =
            storage::Prefs::GetNumHint(board.world, board.subWorld, board.level) - hintsAtStart;
        GameStateScript::lastCompletion->stars = LevelStars::ForHints(hints);
        LevelStars::Record(board.world, board.subWorld, board.level,
                           GameStateScript::lastCompletion->stars, solvedBefore);
        CurrencyController::CreditBalance(COMPLETION_REWARD, RubyReason::Level);
        GameStateScript::lastCompletion->rubies = COMPLETION_REWARD;
        Statistics::Count(Statistics::Counter::LevelsSolved);
        // A finished sub-world, world or game is celebrated first; the win dialog waits.
        if (auto* party = celebration.get();
            party &&
            party->PlayFor(*GameStateScript::lastCompletion, GameStateScript::currentSubWorldName))
            delay = party->Duration();
    }
    framework::Timer::Schedule(*this, delay, [] {
        if (DialogController::instance)
            DialogController::instance->ShowDialog(DialogType::Win, DialogShow::REPLACE_CURRENT);
        if (framework::Sound::instance)
            framework::Sound::instance->Play(framework::Sound::Others::Win, 1.0f);
    });
}

void MainControllerScript::DescribeFields(nlohmann::json& out) const {
    BaseController::DescribeFields(out);
    out["world"] = board.world;
    out["subWorld"] = board.subWorld;
    out["level"] = board.level;
    out["isGameComplete"] = isGameComplete;
    out["hasLevel"] = gameLevel != nullptr;
    out["isDaily"] = dailyDay.has_value();
    if (dailyDay) out["dailyDay"] = *dailyDay;
}

}  // namespace ww::game
