/*
 * Compares the board's solved lines from frame to frame and turns a lack of progress into visible
 * help. Start hides the hand and arrows and decides whether the hand is due. Update then drives
 * three things from one frame time: the hand's path, the running button pulse and the idle clock
 * that triggers the nudges. The wheel and the board are reached through their static instances on
 * each use, and a null instance means there is nothing to show or count yet.
 */
#include "game/board/PlayGuideScript.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Engine.h"
#include "framework/AccessOptions.h"
#include "framework/DialogController.h"
#include "game/board/GameStateScript.h"
#include "game/board/LineWordScript.h"
#include "game/board/WordRegionScript.h"
#include "game/wheel/PanScript.h"

namespace ww::game {

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

bool DialogOpen() {
    auto* dialogs = framework::DialogController::instance;
    return dialogs && dialogs->IsDialogShowing();
}

}  // namespace

void PlayGuideScript::Start() {
    Show(hand.get(), false);
    Show(shuffleArrow.get(), false);
    Show(hintArrow.get(), false);
    // Lines already solved when the scene starts are the baseline, so Update does not take them
    // for a fresh find, and a first level already begun gets no hand.
    solved_ = SolvedLines();
    const bool firstLevel = !GameStateScript::dailyDay && GameStateScript::currentWorld == 0 &&
                            GameStateScript::currentSubWorld == 0 &&
                            GameStateScript::currentLevel == 0;
    handPending_ = firstLevel && solved_ == 0;
}

int PlayGuideScript::SolvedLines() const {
    auto* board = WordRegionScript::instance;
    if (!board) return 0;
    return int(std::count_if(board->lines.begin(), board->lines.end(),
                             [](const LineWordScript* l) { return l->isShown; }));
}

// Returns false while the wheel or its letter positions are not there, and Update then tries again
// next frame. True means the attempt is over, even if no hand will show.
bool PlayGuideScript::StartHand() {
    auto* pan = PanScript::instance;
    if (!pan || !pan->gameLevel || !hand || pan->letterPositions->empty()) return false;
    const std::string_view letters = pan->gameLevel->Letters();
    const std::string answers = pan->gameLevel->answers;
    const std::string first = answers.substr(0, answers.find('|'));
    std::vector<bool> used(letters.size(), false);
    handLetters_.clear();
    // Each wheel letter is used once, so repeated letters get separate places: with wheel letters
    // "level" and the answer "eve" the hand visits 1, 2, 3.
    for (char c : first) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (used[i] || std::tolower(static_cast<unsigned char>(letters[i])) !=
                               std::tolower(static_cast<unsigned char>(c)))
                continue;
            used[i] = true;
            handLetters_.push_back(int(i));
            break;
        }
    }
    handShown_ = handLetters_.size() >= 2;
    handClock_ = 0;
    return true;
}

void PlayGuideScript::MoveHand(float dt) {
    engine::GameObject* h = hand.get();
    auto* pan = PanScript::instance;
    if (!h || !pan) return;
    // The letters' places now, so a shuffle or a turned window moves the hand's path too.
    std::vector<engine::Vec3> path;
    for (int letter : handLetters_) {
        const int slot = pan->SlotOfLetter(letter);
        if (slot >= 0 && slot < int(pan->letterPositions->size()))
            path.push_back((*pan->letterPositions)[std::size_t(slot)]);
    }
    // Letters without a slot are left out of the path. With fewer than two points, the unsigned
    // path.size() - 2 below would wrap around.
    if (path.size() < 2) return;
    const bool open = DialogOpen();
    Show(h, !open);
    // The clock stands still under a dialog, so the hand resumes where it was.
    if (open) return;
    handClock_ += dt;
    // Three letters give a pass of 1.0 s and a cycle of 2.4 s. At 1.45 s, t is 0.75 and along is
    // 1.5, halfway from the second letter to the third; the clamp holds the hand at either end
    // during the rests.
    const float pass = HAND_STEP_SECONDS * float(path.size() - 1);
    const float cycle = pass + 2 * HAND_REST_SECONDS;
    const float t = std::fmod(handClock_, cycle) - HAND_REST_SECONDS;
    const float along = std::clamp(t / HAND_STEP_SECONDS, 0.f, float(path.size() - 1));
    // At the very end along equals the last index; from stays one below it, so path[from + 1]
    // exists and f becomes 1.
    const std::size_t from = std::min(std::size_t(along), path.size() - 2);
    const float f = along - float(from);
    const engine::Vec3 a = path[from], b = path[from + 1];
    h->SetPosition({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z});
}

void PlayGuideScript::StopHand() {
    handShown_ = false;
    Show(hand.get(), false);
}

void PlayGuideScript::Nudge(engine::GameObject* button, engine::GameObject* arrow) {
    if (framework::AccessOptions::reducedMotion()) {
        Show(arrow, true);
        return;
    }
    if (!button) return;
    pulsing_ = engine::Ref<engine::GameObject>(*button);
    pulseClock_ = 0;
}

void PlayGuideScript::Pulse(float dt) {
    engine::GameObject* button = pulsing_.get();
    if (!button) return;
    pulseClock_ += dt;
    // Three soft beats, then still.
    const float beat = PULSE_SECONDS / 3;
    // Each beat lasts 0.6 s and follows half a sine wave, so the scale rises from 1 to 1.14 at 0.3
    // s and returns to 1.
    const float s = pulseClock_ < PULSE_SECONDS
                        ? 1.f + 0.14f * std::sin(engine::PI * std::fmod(pulseClock_, beat) / beat)
                        : 1.f;
    button->localScale = {s, s, 1};
    if (pulseClock_ >= PULSE_SECONDS) pulsing_ = {};
}

void PlayGuideScript::Update() {
    const float dt = engine().time().deltaTime;
    const int solved = SolvedLines();
    if (solved != solved_) {
        // A found word: the player is under way, and the nudges wait again.
        solved_ = solved;
        sinceFound_ = 0;
        Show(shuffleArrow.get(), false);
        Show(hintArrow.get(), false);
        if (handShown_) StopHand();
    }
    const bool open = DialogOpen();
    if (handPending_ && StartHand()) handPending_ = false;
    if (handShown_) {
        const auto& input = engine().input();
        if (!open && (input.pointer().pressedThisFrame || !input.keys().empty()))
            StopHand();
        else
            MoveHand(dt);
    }
    // Runs before the dialog check, so a pulse already begun finishes and leaves the button at its
    // normal scale.
    Pulse(dt);
    if (open) return;
    sinceFound_ += dt;
    if (!shuffleNudged_ && sinceFound_ >= SHUFFLE_NUDGE_SECONDS) {
        shuffleNudged_ = true;
        Nudge(shuffleButton.get(), shuffleArrow.get());
    }
    if (!hintNudged_ && sinceFound_ >= HINT_NUDGE_SECONDS) {
        hintNudged_ = true;
        Show(shuffleArrow.get(), false);
        Nudge(hintButton.get(), hintArrow.get());
    }
}

void PlayGuideScript::DescribeFields(nlohmann::json& out) const {
    out["handShown"] = handShown_;
    out["secondsSinceFound"] = sinceFound_;
    out["shuffleNudged"] = shuffleNudged_;
    out["hintNudged"] = hintNudged_;
    out["pulsing"] = pulsing_.get() != nullptr;
}

}  // namespace ww::game
