/*
 * Fills the shop's labels as the dialog starts and answers its buttons. Start works out what a
 * level, the bonus bar and today's daily puzzle pay, and adds prices where a purchase service
 * exists. ShowMissing stands apart from that and writes the line about a hint's cost when it is
 * called. Buying and watching are handed to other services, and a purchase credits rubies only
 * once its callback reports success.
 */
#include "game/navigation/ShopDialog.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/ui/Text.h"
#include "game/board/MainControllerScript.h"
#include "game/daily/DailyPuzzle.h"
#include "game/daily/DailyStreak.h"
#include "game/rewards/AdsWithMediation.h"
#include "game/rewards/CurrencyController.h"
#include "game/rewards/ExtraWordDialogScript.h"
#include "storage/Prefs.h"

namespace ww::game {

namespace {

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->text = text;
}

std::string Plus(int rubies) {
    return "+" + std::to_string(rubies);
}

void ReplaceFirst(std::string& text, const std::string& placeholder, const std::string& value) {
    if (auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
}

}  // namespace

int ShopDialog::BonusBarReward() {
    return ExtraWordDialogScript::RewardFor(storage::Prefs::extraTarget());
}

std::optional<int> ShopDialog::DailyReward() {
    // The streak's own rules on a copy: what solving today would pay, changing nothing.
    DailyRecord record = DailyStreak::Load();
    const std::int64_t today = DailyPuzzle::Today();
    DailyOutcome outcome = DailyStreak::Solve(record, today, today);
    // An unpaid outcome becomes nullopt, so Start writes dailyDoneText rather than an amount.
    return outcome.paid ? std::optional<int>(outcome.reward) : std::nullopt;
}

void ShopDialog::Start() {
    Dialog::Start();
    Write(levelAmount, Plus(MainControllerScript::COMPLETION_REWARD));
    Write(bonusAmount, Plus(BonusBarReward()));
    auto daily = DailyReward();
    Write(dailyAmount, daily ? Plus(*daily) : dailyDoneText);
    auto* service = engine::Services::Get().purchases();
    // Row i shows offer i and the shorter list ends the loop, so a scene without price rows writes
    // nothing.
    for (size_t i = 0; i < priceTexts.size() && i < OFFERS.size(); ++i)
        if (service) Write(priceTexts[i], service->PriceOf(OFFERS[i].product));
}

void ShopDialog::ShowMissing(int cost, int missing) {
    // Stored before the label is looked up, so DescribeFields reports the shortfall even when the
    // scene has no such label.
    missing_ = missing;
    engine::Text* label = missingText.get();
    if (!label) return;
    // Filled in on a copy: missingFormat keeps its placeholders, so a later call can put in new
    // numbers.
    std::string line = missingFormat;
    ReplaceFirst(line, "{0}", std::to_string(cost));
    ReplaceFirst(line, "{1}", std::to_string(missing));
    label->text = line;
    label->gameObject().SetActive(true);
}

void ShopDialog::OnBuyProduct(int index) {
    auto* service = engine::Services::Get().purchases();
    if (!service || index < 0 || size_t(index) >= OFFERS.size()) {
        engine::Log::Error("ShopDialog: offer " + std::to_string(index) +
                           " cannot be bought: no purchase service is configured");
        return;
    }
    // Copied into the callback by value, so crediting needs nothing of this dialog, however late
    // the service answers.
    const int rubies = OFFERS[size_t(index)].rubies;
    service->Buy(OFFERS[size_t(index)].product, [rubies](bool bought) {
        if (bought) CurrencyController::CreditBalance(rubies, RubyReason::Purchase);
    });
}

void ShopDialog::OnWatchVideo() {
    if (AdsWithMediation::instance) AdsWithMediation::instance->ShowRewarded();
}

void ShopDialog::DescribeFields(nlohmann::json& out) const {
    Dialog::DescribeFields(out);
    out["missing"] = missing_;
    out["offers"] = priceTexts.size();
}

}  // namespace ww::game
