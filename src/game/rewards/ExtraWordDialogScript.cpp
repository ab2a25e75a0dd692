/*
 * Turns bonus progress into rubies. Start loads the target and progress from Prefs into the bar,
 * and UpdateUI reads both back from the bar for the claim button and the label. Claim credits the
 * rubies to the store at once but hidden from the balance labels, takes the target off the
 * progress, and starts ClaimEffect, which launches one ruby per interval. unlaunched_ counts the
 * hidden rubies that no flying ruby carries yet: Claim raises it, ClaimEffect lowers it, and
 * OnDestroy releases the rest.
 */
#include "game/rewards/ExtraWordDialogScript.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/AccessOptions.h"
#include "framework/CUtils.h"
#include "framework/MonoUtilsScript.h"
#include "framework/Sound.h"
#include "game/rewards/CurrencyController.h"
#include "game/rewards/ExtraProgressScript.h"
#include "game/rewards/ExtraWordScript.h"
#include "game/rewards/RubyFlyScript.h"
#include "storage/Prefs.h"

namespace ww::game {

using engine::GameObject;
using engine::Vec3;
using storage::Prefs;

void ExtraWordDialogScript::Start() {
    Dialog::Start();
    if (extraProgress) {
        // The target goes first, because only setting current redraws the bar, and that divides by
        // the target.
        extraProgress->target = float(Prefs::extraTarget());
        extraProgress->current(float(Prefs::extraProgress()));
    }
    UpdateUI();
}

void ExtraWordDialogScript::UpdateUI() {
    if (!extraProgress) return;
    float target = extraProgress->target;
    float current = extraProgress->current();
    if (claimButton) claimButton->SetActive(target <= current);
    if (progressText)
        progressText->text = std::to_string(int(current)) + "/" + std::to_string(int(target));
}

void ExtraWordDialogScript::Claim() {
    if (!extraProgress) return;
    int t = int(extraProgress->target);
    // A target below one step would pay nothing and could be claimed forever.
    if (t < TARGET_STEP || extraProgress->current() < extraProgress->target) {
        engine::Log::Error("ExtraWordDialogScript: nothing to claim at " +
                           std::to_string(int(extraProgress->current())) + "/" + std::to_string(t));
        UpdateUI();
        return;
    }
    // Whole steps of five pay two each: a target of 5 gives 2 rubies, 10 gives 4.
    claimQuantity = RewardFor(t);
    CurrencyController::CreditBalanceShownLater(claimQuantity, RubyReason::BonusWords);
    unlaunched_ += claimQuantity;
    // Progress beyond the target carries over: 7/5 becomes 2/5.
    extraProgress->current(extraProgress->current() - float(t));
    Prefs::extraProgress(int(extraProgress->current()));
    // Checked after the payment, so this claim is paid by the old target; with 11 words ever
    // found, 2/5 then becomes 2/10. The raised target no longer equals FIRST_TARGET, so later
    // claims skip this.
    if (Prefs::extraTarget() == FIRST_TARGET && Prefs::totalExtraAdded() > RAISE_AFTER_TOTAL) {
        Prefs::extraTarget(RAISED_TARGET);
        extraProgress->target = float(RAISED_TARGET);
    }
    UpdateUI();
    if (auto* sound = framework::Sound::instance) sound->Play(framework::Sound::Others::Claim);
    paid_ += claimQuantity;
    if (engine::Text* label = paidText.get()) {
        label->text = "+" + std::to_string(paid_) + (paid_ == 1 ? " ruby" : " rubies");
        label->gameObject().SetActive(true);
    }
    StartCoroutine(ClaimEffect());
    // After the raise, so the bonus button's light follows the target in force.
    if (ExtraWordScript::instance) ExtraWordScript::instance->OnClaimed();
}

void ExtraWordDialogScript::OnDestroy() {
    Dialog::OnDestroy();
    // Rubies already flying are not counted here; the exchange zeroes the count so that these are
    // not released twice.
    CurrencyController::ShowHeld(std::exchange(unlaunched_, 0));
}

engine::Routine ExtraWordDialogScript::ClaimEffect() {
    // Copied, because another claim can overwrite claimQuantity while this coroutine waits between
    // rubies.
    int quantity = claimQuantity;
    GameObject* balance = engine().FindWithTag("RubyBalance");
    auto* utils = framework::MonoUtilsScript::instance;
    if (!balance || !claimTr || !utils || !utils->rubyFly) {
        engine::Log::Error(
            "ExtraWordDialogScript: no \"RubyBalance\", claim point or ruby template; "
            "showing " +
            std::to_string(quantity) + " rubies without their flight");
        // Without a flight nothing will land, so the whole amount leaves unlaunched_ and shows in
        // the labels now.
        unlaunched_ -= quantity;
        CurrencyController::ShowHeld(quantity);
        co_return;
    }
    Vec3 begin = claimTr->position();
    Vec3 end = balance->position();
    std::vector<Vec3> path{begin, framework::CUtils::GetMiddlePoint(begin, end, PATH_BEND), end};

    auto& tweens = engine().tweens();
    for (int i = 0; i < quantity; ++i) {
        GameObject& ruby = engine().Instantiate(utils->rubyFly, "RubyFly");
        if (auto* script = ruby.GetComponent<RubyFlyScript>()) {
            // From here the ruby carries its own share of the hold. Leaving it in unlaunched_ too
            // would release it a second time when the dialog is destroyed.
            script->holdsRuby = true;
            --unlaunched_;
        }
        engine::Ref<GameObject> flying(ruby);
        // The ruby may be destroyed before its tween ends, so the landing looks it up through the
        // Ref and does nothing when it is gone.
        auto land = [flying] {
            if (auto* script = flying ? flying->GetComponent<RubyFlyScript>() : nullptr)
                script->OnMoveComplete();
        };
        if (framework::AccessOptions::reducedMotion()) {
            // No flight: each ruby fades in on the balance, one after another as they would land.
            ruby.SetPosition(end);
            ruby.localScale = {RUBY_FLIGHT_SCALE, RUBY_FLIGHT_SCALE, RUBY_FLIGHT_SCALE};
            tweens
                .ValueTo(ruby, 0, 1, framework::AccessOptions::REDUCED_MOTION_SECONDS,
                         [flying](float alpha) {
                             if (GameObject* r = flying.get())
                                 if (auto* image = r->GetComponentInChildren<engine::Image>())
                                     image->color.a = alpha;
                         })
                .OnComplete(land);
        } else {
            ruby.SetPosition(begin);
            ruby.localScale = {RUBY_START_SCALE, RUBY_START_SCALE, RUBY_START_SCALE};
            tweens.MoveAlongPathAtSpeed(ruby, path, RUBY_SPEED).OnComplete(land);
            tweens.ScaleTo(ruby, {RUBY_FLIGHT_SCALE, RUBY_FLIGHT_SCALE, RUBY_FLIGHT_SCALE},
                           RUBY_GROW_TIME);
        }
        co_await engine::WaitForSeconds{RUBY_INTERVAL};
    }
}

void ExtraWordDialogScript::DescribeFields(nlohmann::json& out) const {
    Dialog::DescribeFields(out);
    out["claimQuantity"] = claimQuantity;
    out["paid"] = paid_;
}

}  // namespace ww::game
