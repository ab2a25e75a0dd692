/*
 * Turns the verdict on a finished word into what the player sees and hears. Show stores the word
 * and whether a report is offered, then starts the reason, the wrong sound, the shake or the line
 * flash as the outcome asks. The fade's end, a report, or Update finding that the preview no
 * longer holds the judged word closes the reason through HideReason. offersReport_ ties these
 * steps together, as it decides the reason's hold time and whether the button may appear.
 */
#include "game/board/AnswerFeedbackScript.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/Sound.h"
#include "framework/Toast.h"
#include "game/board/CellScript.h"
#include "game/board/LineWordScript.h"
#include "game/definitions/WordReports.h"
#include "game/wheel/TextPreviewScript.h"

namespace ww::game {

using engine::Color;
using engine::GameObject;

namespace {

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

engine::CanvasGroup* GroupOf(GameObject* object) {
    return object ? object->GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

void AnswerFeedbackScript::Start() {
    if (GameObject* shown = reason.get()) shown->SetActive(false);
    if (GameObject* button = reportButton.get()) {
        button->SetActive(false);
        if (auto* push = button->GetComponent<engine::Button>())
            push->AddListener([this] { Report(); }, this);
    }
}

void AnswerFeedbackScript::Report() {
    // HideReason clears offersReport_, so a second press after the report or the fade does
    // nothing.
    if (!offersReport_ || judgedWord_.empty()) return;
    const bool saved = WordReports::Report(judgedWord_, WordReports::REFUSED);
    if (auto* toast = framework::Toast::instance)
        toast->ShowMessage(saved ? reportThanks : reportFailed, REPORT_TOAST_SECONDS);
    if (auto* sound = framework::Sound::instance)
        sound->PlayButton(framework::Sound::Button::Default);
    HideReason();
}

std::string AnswerFeedbackScript::ReasonFor(AnswerOutcome outcome) const {
    switch (outcome) {
        case AnswerOutcome::TooShort:
            return tooShortText;
        case AnswerOutcome::AlreadyFound:
            return alreadyFoundText;
        case AnswerOutcome::ExtraWordAgain:
            return extraAgainText;
        case AnswerOutcome::NotInWordList:
            return notInWordListText;
        case AnswerOutcome::Answer:
        case AnswerOutcome::ExtraWord:
        case AnswerOutcome::Nothing:
            break;
    }
    return {};
}

void AnswerFeedbackScript::Show(const AnswerCheck& check, const std::string& word) {
    judgedWord_ = word;
    // Set before ShowReason, which reads it for the hold time and the button. Without a button in
    // the scene the reason keeps its short hold.
    offersReport_ = check.outcome == AnswerOutcome::NotInWordList && reportButton;
    if (std::string text = ReasonFor(check.outcome); !text.empty()) ShowReason(text);
    if (check.outcome == AnswerOutcome::TooShort || check.outcome == AnswerOutcome::NotInWordList) {
        auto* sound = framework::Sound::instance;
        if (auto* source = sound ? sound->audioSource.get() : nullptr; source && !wrongClip.empty())
            source->PlayOneShot(wrongClip);
        Shake();
    }
    if (check.outcome == AnswerOutcome::AlreadyFound && check.line) Flash(*check.line);
}

void AnswerFeedbackScript::ShowReason(const std::string& text) {
    GameObject* shown = reason.get();
    if (!shown) return;
    if (engine::Text* label = reasonText.get()) {
        label->text = text;
        shown->size.x = label->preferredWidth() + reasonPadding;
        label->gameObject().size = shown->size;
    }
    reasonShown = text;
    shown->SetActive(true);
    GameObject* button = reportButton.get();
    // With a delay this also turns off a button left on by the last reason; Update turns it on
    // once reportDelay has passed.
    if (button) button->SetActive(offersReport_ && reportDelay <= 0);
    shownAt_ = engine().time().time;
    auto& tweens = engine().tweens();
    // The last reason's fade may still be waiting on this object. Left alone, it would dim the new
    // text and its completion would hide it too early.
    tweens.StopAll(*shown);
    if (auto* group = GroupOf(shown)) group->alpha = 1;
    engine::Ref<GameObject> fading(*shown);
    engine::Ref<GameObject> offered(button);
    if (auto* group = GroupOf(button)) group->alpha = 1;
    // One tween drives both alphas. A plain reason is gone after 0.7 + 0.3 = 1 second, one with a
    // report offer after 2.5 + 0.3 = 2.8 seconds.
    tweens
        .ValueTo(*shown, 1, 0, REASON_FADE,
                 [fading, offered](float value) {
                     if (auto* group = GroupOf(fading.get())) group->alpha = value;
                     if (auto* group = GroupOf(offered.get())) group->alpha = value;
                 })
        .Delay(offersReport_ ? REPORT_HOLD : REASON_HOLD)
        .OnComplete([this] { HideReason(); }, this);
}

void AnswerFeedbackScript::HideReason() {
    reasonShown.clear();
    offersReport_ = false;
    if (GameObject* button = reportButton.get()) button->SetActive(false);
    if (GameObject* shown = reason.get()) {
        // Needed when a new word or a report ends the reason before its fade does: the pending
        // completion must not hide a later reason.
        engine().tweens().StopAll(*shown);
        shown->SetActive(false);
    }
}

void AnswerFeedbackScript::Update() {
    if (GameObject* button = reportButton.get(); button && offersReport_ && !button->activeSelf() &&
                                                 engine().time().time - shownAt_ >= reportDelay)
        button->SetActive(true);
    // A new word has started (the drag input empties the preview at each press): the last
    // word's reason goes at once rather than under the new one.
    if (!reasonShown.empty() && preview && preview->GetText() != judgedWord_) HideReason();
}

void AnswerFeedbackScript::Shake() {
    GameObject* bubble = preview ? preview->content.get() : nullptr;
    if (!bubble) return;
    engine::Ref<GameObject> shaken(*bubble);
    // Three full swings whose reach shrinks with 1 - t: at t = 1/12 the offset is 16 * 11/12,
    // about 14.7 px, and at t = 1 it is 0.
    engine()
        .tweens()
        .ValueTo(*bubble, 0, 1, SHAKE_TIME,
                 [shaken](float t) {
                     // Dies away to rest exactly at the end.
                     float swing = std::sin(t * engine::PI * 2 * SHAKE_SWINGS) * (1 - t);
                     // Writes x outright, so the bubble's resting x has to be 0.
                     if (GameObject* b = shaken.get()) b->localPosition.x = SHAKE_DISTANCE * swing;
                 })
        .Ease(engine::EaseType::Linear)
        .OnComplete([shaken] {
            if (GameObject* b = shaken.get()) b->localPosition.x = 0;
        });
}

void AnswerFeedbackScript::Flash(LineWordScript& line) {
    // Held as Refs because the flash outlasts this call and a cell may be destroyed meanwhile;
    // such a cell is skipped.
    std::vector<engine::Ref<CellScript>> cells(line.cells.begin(), line.cells.end());
    // Each step mixes from shownColor, not from the colour now on screen, so overlapping flashes
    // of one line don't build up and the last step restores the solved look.
    auto paint = [cells, flash = flashColor](float pulse) {
        for (const auto& ref : cells)
            if (CellScript* cell = ref.get())
                if (auto* background = cell->background.get())
                    background->color = Mix(cell->shownColor, flash, pulse);
    };
    // sin(t * PI) runs 0, 1, 0, so the flash colour is reached in full after 0.25 seconds, half of
    // FLASH_TIME, and is gone at the end.
    engine()
        .tweens()
        .ValueTo(line.gameObject(), 0, 1, FLASH_TIME,
                 [paint](float t) { paint(std::sin(t * engine::PI)); })
        .Ease(engine::EaseType::Linear)
        .OnComplete([paint] { paint(0); });
}

void AnswerFeedbackScript::DescribeFields(nlohmann::json& out) const {
    out["reason"] = reasonShown;
}

}  // namespace ww::game
