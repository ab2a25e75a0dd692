/*
 * Settles what a finished puzzle led to, shows it, and picks the scene each button opens.
 * CheckUnlock does the settling once, from Show or Start, whichever comes first: it takes the
 * outcome left in GameStateScript, keeps what the buttons need in this dialog's fields, and moves
 * the shared selection on. A daily puzzle branches off to ShowDaily and leaves the selection
 * alone; the first win of the last level adds ShowEnding. The click handlers then decide from
 * those fields, because the shared selection no longer names the level just played.
 */
#include "game/navigation/WinDialogScript.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Log.h"
#include "framework/CUtils.h"
#include "framework/DialogController.h"
#include "framework/SceneIndex.h"
#include "framework/Sound.h"
#include "game/board/ConstScript.h"
#include "game/board/GameStateScript.h"
#include "game/board/UtilsScript.h"
#include "game/daily/DailyPuzzle.h"
#include "game/daily/DailyStreak.h"
#include "game/navigation/Celebration.h"
#include "game/navigation/LevelCompletion.h"
#include "game/stats/Statistics.h"
#include "storage/Prefs.h"

namespace ww::game {

namespace {

void PlayButtonSound() {
    if (framework::Sound::instance)
        framework::Sound::instance->PlayButton(framework::Sound::Button::Default);
}

}  // namespace

void WinDialogScript::Start() {
    Dialog::Start();
    CheckUnlock();
}

void WinDialogScript::Show() {
    CheckUnlock();
    Dialog::Show();
}

void WinDialogScript::CheckUnlock() {
    using State = GameStateScript;
    // Both Show and Start come here, and only the first call may do the work. A second pass would
    // find lastCompletion cleared and the selection already on the next level, and would complete
    // that level although nobody played it.
    if (checked_) return;
    checked_ = true;
    if (State::dailyDay) {
        ShowDaily();
        return;
    }

    auto& last = State::lastCompletion;
    const framework::BoardAddress selected{State::currentWorld, State::currentSubWorld,
                                           State::currentLevel};
    // A recorded outcome counts only if it belongs to the selected level; one left from another
    // level is passed over and the outcome is decided here. The result is a copy, so clearing the
    // record below does not touch it.
    LevelCompletion c =
        last && last->completed == selected ? *last : LevelCompletion::Complete(selected);
    last.reset();

    numLevels = c.numLevels;
    // FinishedSubWorld compares this with numLevels: with 5 levels, completing level index 4 gives
    // 4 + 1 == 5, and the buttons lead to the world selection.
    completed = c.completed;
    isLastLevel = c.wasFurthest;
    stars = c.stars;
    if (showStars) showStars(stars);
    // What this completion paid, and nothing for a dialog shown without one.
    if (rewardText) rewardText->text = "+" + std::to_string(c.rubies);
    // A level outside the table has no successor to select, so the selection stays as it is.
    if (!c.InTable()) return;
    if (c.wasFurthest && Celebration::For(c) == Celebration::Kind::Game) ShowEnding();
    State::currentWorld = c.next.world;
    State::currentSubWorld = c.next.subWorld;
    State::currentLevel = c.next.level;
}

void WinDialogScript::ShowDaily() {
    using State = GameStateScript;
    isDaily = true;
    // Shown without a settled day (a test, a dialog opened by hand) it pays nothing.
    DailyOutcome outcome = State::lastDaily.value_or(DailyOutcome{});
    // Cleared once read, so a later daily dialog cannot show this day's reward again.
    State::lastDaily.reset();
    if (titleText) titleText->text = "Daily puzzle solved!";
    if (rewardText) rewardText->text = "+" + std::to_string(outcome.reward);
    if (streakText) {
        streakText->text =
            "Streak: " + std::to_string(outcome.streak) + (outcome.streak == 1 ? " day" : " days");
        streakText->gameObject().SetActive(true);
    }
    // One way on: home. Menu would lead to the same place, so it goes.
    if (menuButton) menuButton->SetActive(false);
    if (nextButton) {
        nextButton->localPosition.x = 0;
        if (auto* label = nextButton->Find("Label"))
            if (auto* text = label->GetComponent<engine::Text>()) text->text = "Home";
    }
}

// Called only from CheckUnlock and so at most once per dialog, which the doubling of the line's
// height below relies on. It changes where Next leads through finishedGame; MenuClick does not
// look at that flag and keeps its usual choice.
void WinDialogScript::ShowEnding() {
    finishedGame = true;
    auto count = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    using Counter = Statistics::Counter;
    if (titleText) titleText->text = "Every level solved!";
    // The totals stand where this play's stars would: the whole game is what counts now.
    engine::GameObject* stars = gameObject().Find("Stars");
    if (streakText) {
        // The escapes are the UTF-8 bytes of a middle dot. The space after them must stay: a hex
        // escape runs on through every hex digit that follows, and the "b" of "best" would be read
        // as one.
        streakText->text =
            count(Statistics::Get(Counter::LevelsSolved), "level", "levels") + " \xC2\xB7 " +
            count(Statistics::Get(Counter::WordsFound), "word", "words") + " \xC2\xB7 " +
            count(Statistics::Get(Counter::ExtraWordsFound), "extra word", "extra words") + "\n" +
            count(Statistics::Get(Counter::HintsUsed), "hint", "hints") +
            " \xC2\xB7 best daily streak " + count(DailyStreak::Load().bestStreak, "day", "days");
        engine::GameObject& line = streakText->gameObject();
        if (stars) line.localPosition.y = stars->localPosition.y;
        // The text holds a line break, so it needs the height of two lines.
        line.size.y *= 2;
        line.SetActive(true);
    }
    if (stars) stars->SetActive(false);
    auto relabel = [](engine::GameObject* button, const char* text) {
        if (!button) return;
        if (auto* label = button->Find("Label"))
            if (auto* t = label->GetComponent<engine::Text>()) t->text = text;
    };
    relabel(nextButton.get(), "Daily puzzle");
    relabel(menuButton.get(), "Replay");
}

void WinDialogScript::NextClick() {
    Close();
    PlayButtonSound();
    if (finishedGame) {
        // Today's puzzle when it waits; otherwise home, where its button says when it comes.
        const std::int64_t today = DailyPuzzle::Today();
        // Both conditions matter: the puzzle has to load, and the streak must not have settled
        // today yet. Otherwise the button would lead to a board that cannot be shown or to a day
        // already done.
        if (DailyPuzzle::Load(today) && !DailyStreak::IsSettled(DailyStreak::Load(), today)) {
            // Set before the scene changes, since this field is what makes CheckUnlock treat the
            // next win as a daily one.
            GameStateScript::dailyDay = today;
            framework::CUtils::LoadScene(framework::GAMEPLAY_SCENE, true);
        } else {
            framework::CUtils::LoadScene(framework::HOME_SCENE, true);
        }
        return;
    }
    if (isDaily) {
        framework::CUtils::LoadScene(framework::HOME_SCENE, true);
        return;
    }
    // Between two levels is the one place a house advert may come.
    GameStateScript::betweenLevels = true;
    framework::CUtils::LoadScene(
        FinishedSubWorld() || numLevels == 0 ? framework::WORLD_SCENE : framework::GAMEPLAY_SCENE,
        true);
}

void WinDialogScript::MenuClick() {
    Close();
    PlayButtonSound();
    if (isDaily) {
        framework::CUtils::LoadScene(framework::HOME_SCENE, true);
        return;
    }
    framework::CUtils::LoadScene(
        FinishedSubWorld() || numLevels == 0 ? framework::WORLD_SCENE : framework::LEVEL_SCENE,
        true);
}

// Unlike the other two buttons this does not close the dialog; the statistics are stacked over it.
void WinDialogScript::LeaderboardClick() {
    PlayButtonSound();
    if (auto* dialogs = framework::DialogController::instance)
        dialogs->ShowDialog(framework::DialogType::Statistics, framework::DialogShow::STACK);
}

void WinDialogScript::DescribeFields(nlohmann::json& out) const {
    Dialog::DescribeFields(out);
    out["numLevels"] = numLevels;
    out["isLastLevel"] = isLastLevel;
    out["finishedGame"] = finishedGame;
    out["subWorld"] = completed.subWorld;
    out["level"] = completed.level;
    out["isDaily"] = isDaily;
}

}  // namespace ww::game
