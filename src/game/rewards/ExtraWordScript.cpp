/*
 * Handles extra words found on the current board. ProcessWorld checks a word against the list
 * Start loaded: a repeat fades a message in and out, a new one is sent flying to the bonus button
 * and saved in the same call by AddNewExtraWord. When the flight ends, OnTextMoveToComplete
 * refreshes the steady light, pulses the other light if the steady one is off, fades the word out
 * and calls onWordLanded. Start must run before ProcessWorld, since it sets the board under which
 * the list is saved.
 */
#include "game/rewards/ExtraWordScript.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/AccessOptions.h"
#include "framework/CUtils.h"
#include "framework/MonoUtilsScript.h"
#include "framework/Timer.h"
#include "game/daily/DailyPuzzle.h"
#include "game/definitions/WordBookRecorder.h"
#include "game/stats/Statistics.h"
#include "game/wheel/TextPreviewScript.h"
#include "storage/Prefs.h"

namespace ww::game {

using engine::GameObject;
using engine::Vec3;
using storage::Prefs;

ExtraWordScript* ExtraWordScript::instance = nullptr;

void ExtraWordScript::Awake() {
    instance = this;
}

void ExtraWordScript::OnDestroy() {
    // Another instance may have taken over in its Awake; its pointer must survive the end of this
    // one.
    if (instance == this) instance = nullptr;
}

void ExtraWordScript::Start() {
    board = DailyPuzzle::CurrentBoard();
    extraWords = Prefs::GetExtraWords(board.world, board.subWorld, board.level);
    if (existMessage) {
        existMessage->SetActive(false);
        existMessageCG = existMessage->GetComponent<engine::CanvasGroup>();
    }
    UpdateUI();
}

void ExtraWordScript::UpdateUI() {
    if (lightOpenEffect) lightOpenEffect->SetActive(Prefs::extraProgress() >= Prefs::extraTarget());
}

void ExtraWordScript::OnClaimed() {
    UpdateUI();
}

void ExtraWordScript::ProcessWorld(const std::string& word) {
    if (std::find(extraWords.begin(), extraWords.end(), word) != extraWords.end()) {
        // A repeat found while the message is up starts no second fade, which would fight the
        // first over the same alpha.
        if (!isMessageShowing) {
            isMessageShowing = true;
            ShowMessage();
        }
        return;
    }

    // The word is saved whatever happens to its flight; the flight is only what the player sees.
    auto* utils = framework::MonoUtilsScript::instance;
    if (utils && utils->letter && beginPoint && endPoint) {
        Vec3 begin = beginPoint->position();
        Vec3 end = endPoint->position();
        std::vector<Vec3> path{begin, framework::CUtils::GetMiddlePoint(begin, end, PATH_BEND),
                               end};

        GameObject& object = engine().Instantiate(utils->letter, "ExtraWord");
        auto* label = object.GetComponent<engine::Text>();
        if (!label) label = &object.AddComponent<engine::Text>();
        label->text = word;
        label->fontSize = flyFontSize;
        object.SetPosition(begin);
        if (GameObject* layer = utils->textFlyTransform.get()) object.SetParent(layer, true);
        auto* preview = TextPreviewScript::instance;
        if (preview && preview->text) object.localScale = preview->text->gameObject().localScale;
        flyText = label;

        engine::Ref<engine::Text> landed(*label);
        if (framework::AccessOptions::reducedMotion()) {
            // No flight: the word fades in at the bonus button.
            object.SetPosition(end);
            engine()
                .tweens()
                .ValueTo(object, 0, label->color.a,
                         framework::AccessOptions::REDUCED_MOTION_SECONDS,
                         [landed](float alpha) {
                             if (auto* l = landed.get()) l->color.a = alpha;
                         })
                .OnComplete([this, landed] { OnTextMoveToComplete(landed); }, this);
        } else {
            engine()
                .tweens()
                .MoveAlongPath(object, std::move(path), FLIGHT_TIME)
                .OnComplete([this, landed] { OnTextMoveToComplete(landed); }, this);
        }
    } else {
        engine::Log::Error("ExtraWordScript: no letter template or flight points; " + word +
                           " is counted without its flight");
    }
    // The stored progress rises here, while the word is still on its way; the steady light follows
    // only when it lands.
    AddNewExtraWord(word);
}

void ExtraWordScript::AddNewExtraWord(const std::string& word) {
    extraWords.push_back(word);
    Prefs::SetExtraWords(board.world, board.subWorld, board.level, extraWords);
    // Claims take from this count but not from the total below: after five words and one claim at
    // a target of 5, progress is 0 and the total is still 5.
    Prefs::extraProgress(Prefs::extraProgress() + 1);
    Prefs::totalExtraAdded(Prefs::totalExtraAdded() + 1);
    Statistics::Count(Statistics::Counter::ExtraWordsFound);
    WordBookRecorder::Record(word, WordKind::Extra);
}

void ExtraWordScript::OnTextMoveToComplete(engine::Ref<engine::Text> label) {
    // Comes first, because the pulse below depends on whether the steady light is now on. With
    // progress at 5 of 5 it is, and the pulse is skipped.
    UpdateUI();
    if (lightEffect && !(lightOpenEffect && lightOpenEffect->activeSelf())) {
        lightEffect->SetActive(true);
        const bool still = framework::AccessOptions::reducedMotion();
        // With reduced motion the turn is zero, but the tween still runs, since its completion is
        // what switches the light off.
        engine()
            .tweens()
            .RotateBy(*lightEffect, still ? 0.f : LIGHT_TURN,
                      framework::AccessOptions::MotionSeconds(LIGHT_TURN_TIME))
            .OnComplete([this] { OnLightRotateComplete(); }, this);
    }
    if (label) {
        GameObject& object = label->gameObject();
        const float fade = framework::AccessOptions::MotionSeconds(LABEL_FADE_TIME);
        engine()
            .tweens()
            .ValueTo(object, label->color.a, 0, fade,
                     [label](float alpha) {
                         if (label) label->color.a = alpha;
                     })
            .IgnoreTimeScale();
        // Destroyed after the same time as the fade, so the label goes once it has become
        // invisible.
        engine().Destroy(object, fade);
    }
    if (onWordLanded) onWordLanded();
}

void ExtraWordScript::OnLightRotateComplete() {
    if (lightEffect) lightEffect->SetActive(false);
}

void ExtraWordScript::ShowMessage() {
    if (!existMessage) {
        // No fade will run to clear the flag, so it is cleared here.
        isMessageShowing = false;
        return;
    }
    existMessage->SetActive(true);
    // Starts transparent, so the message does not flash at an earlier alpha before the tween's
    // first step.
    OnMessageUpdate(0);
    engine()
        .tweens()
        .ValueTo(gameObject(), 0, 1, MESSAGE_FADE_TIME, [this](float v) { OnMessageUpdate(v); })
        .OnComplete([this] { OnMessageShowComplete(); }, this);
}

void ExtraWordScript::OnMessageShowComplete() {
    // Middle of the chain: the message holds after its fade-in, then fades out, and the flag stays
    // set until that fade-out completes.
    framework::Timer::Schedule(*this, MESSAGE_HOLD_TIME, [this] {
        engine()
            .tweens()
            .ValueTo(gameObject(), 1, 0, MESSAGE_FADE_TIME, [this](float v) { OnMessageUpdate(v); })
            .OnComplete([this] { OnMessageHideComplete(); }, this);
    });
}

void ExtraWordScript::OnMessageHideComplete() {
    // The message object stays active, merely faded out; from now on a repeat can show it again.
    isMessageShowing = false;
}

void ExtraWordScript::OnMessageUpdate(float value) {
    if (existMessageCG) existMessageCG->alpha = value;
}

void ExtraWordScript::DescribeFields(nlohmann::json& out) const {
    out["extraWords"] = extraWords;
    out["world"] = board.world;
    out["subWorld"] = board.subWorld;
    out["level"] = board.level;
    out["isMessageShowing"] = isMessageShowing;
}

}  // namespace ww::game
