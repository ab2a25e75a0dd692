// The small menu dialogs as the scenes build them: every button of quit, rate, shop and the
// rewarded-video offer, and what SetAmount and Claim make of the amount.
#include <gtest/gtest.h>

#include "../SceneTest.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "framework/ConfigController.h"
#include "framework/DialogController.h"
#include "framework/Toast.h"
#include "game/navigation/ShopDialog.h"
#include "game/rewards/CurrencyController.h"
#include "game/rewards/RewardedVideoDialogScript.h"
#include "game/rewards/RubyLedger.h"
#include "scenes/Scenes.h"
#include "scenes/ads/HouseAdService.h"
#include "scenes/theme/Theme.h"
#include "storage/CSecurePrefs.h"
#include "storage/Prefs.h"

namespace ww::scenes {
namespace {

using namespace ww::engine;
using framework::DialogController;
using framework::DialogShow;
using framework::DialogType;
using game::CurrencyController;

// Opens menu dialogs on the home scene, taps their buttons and compares what the services,
// preferences, sounds and balance hold before and after. The helpers step time themselves, so a
// dialog has finished opening or closing when a check runs.
class MenuDialogsTest : public test::SceneTest {
  protected:
    void Home() { Enter(HOME_SCENE); }
    framework::Dialog* Open(DialogType type) {
        auto* dialog = DialogController::instance->ShowDialog(type, DialogShow::REPLACE_CURRENT);
        // Lets the dialog finish opening, so its buttons can be tapped when this returns. The
        // pointer belongs to the dialog system and is of use only while the dialog is open.
        Step(0.3f);
        return dialog;
    }
    // A tap, and the time a dialog takes to open or close.
    void TapObject(const std::string& path) {
        // This method hides the fixture's own of the same name, so the call must be qualified or
        // it would call itself for ever.
        SceneTest::TapObject(path);
        Step(0.3f);
    }
    // Counts the click sounds since the last call and takes all pending sound events with it.
    // Called as a bare statement it just clears them, so the next count covers only what follows.
    int Clicks() {
        int n = 0;
        for (auto& e : TakeSoundEvents())
            n += e.value("clip", "") == std::string(theme::clip::CLICK);
        return n;
    }
    std::string Current() { return CurrentDialogType(); }
};

TEST_F(MenuDialogsTest, EveryButtonDoesWhatItSays) {
    struct Case {
        DialogType type;
        const char* button;
        const char* front;  // the dialog in front afterwards
        bool quits;
        int opened;  // links
        bool logsError;
        bool toast;
    };
    for (const auto& c : std::vector<Case>{
             {DialogType::QuitGame, "ButtonNo", "", false, 0, false, false},
             {DialogType::RateGame, "ButtonYes", "", false, 1, false, false},
             {DialogType::RateGame, "ButtonNo", "", false, 0, false, false},
             {DialogType::Shop, "ButtonClose", "", false, 0, false, false},
             {DialogType::Shop, "ButtonWatchVideo", "PromotePopup", false, 0, false, false},
             {DialogType::RewardedVideo, "ButtonWatchVideo", "PromotePopup", false, 0, false,
              false},
             {DialogType::RewardedVideo, "ButtonClose", "", false, 0, false, false},
             // Last: a quit request stays for the rest of the run.
             {DialogType::QuitGame, "ButtonYes", "", true, 0, false, false}}) {
        std::string name(framework::DialogTypeName(c.type));
        SCOPED_TRACE(name + " " + c.button);
        // Puts the local service back in each case, because a card case below leaves a
        // HouseAdService installed.
        services().SetAds(std::make_unique<engine::LocalAdService>());
        Home();
        framework::ConfigController::instance->config.links.storePage =
            "https://store.example/app/";
        // The rating case stores this flag. Deleting it in every case keeps the check below about
        // this tap alone.
        storage::CSecurePrefs::DeleteKey("rate_game");
        Open(c.type);
        // Drops the sounds made up to now, so the count at the end holds the tap's click only.
        Clicks();
        const int balance = CurrencyController::GetBalance();
        // Captures from here on, so errors logged while the scene and dialog opened are not
        // counted against the button.
        LogCapture log;
        // The house cards need the real service; the local one shows none.
        if (std::string(c.front) == "PromotePopup")
            services().SetAds(std::make_unique<HouseAdService>(engine(), AdsChoice::PlayerSetting));
        // The dialog's type name is also the name of its object, giving a path such as
        // Shop/Panel/ButtonClose.
        TapObject(name + "/Panel/" + c.button);
        EXPECT_EQ(Current(), c.front);
        EXPECT_EQ(services().quitRequested(), c.quits);
        EXPECT_EQ(services().links.TakeOpened().size(), size_t(c.opened));
        // The flag must be set exactly when the store page was opened. Declining leaves it unset.
        EXPECT_EQ(storage::CSecurePrefs::GetBool("rate_game", false), c.opened > 0);
        EXPECT_EQ(log.Count(LogLevel::Error), c.logsError ? 1 : 0);
        EXPECT_EQ(framework::Toast::instance->isShowing(), c.toast);
        EXPECT_EQ(CurrencyController::GetBalance(), balance) << "no button pays by itself";
        EXPECT_EQ(Clicks(), 1) << "every tap clicks once";
        // Ten seconds outlast the five-second card and the toast after it.
        Step(10);  // cards and their toasts are over before the next case
    }
}

TEST_F(MenuDialogsTest, TheOfferPaysTheAmountItWasGivenAndAlwaysFinishesTheClaim) {
    struct Case {
        const char* name;
        // No value means that SetAmount is not called at all, which differs from an amount of 0:
        // the label then stays empty and the message keeps its unfilled text.
        std::optional<int> amount;  // SetAmount, if called
        const char* labelEditedTo;  // the amount label replaced before the claim
        const char* shown;          // the amount label after SetAmount
        const char* message;        // the message after SetAmount
        int credited;
    };
    // What is shown and what is paid can differ. -20 is displayed as it stands but credits 0, and
    // the balance does not drop. With the label changed to "lots" the claim still pays 25, so the
    // payment comes from the amount held by the dialog and not from its text.
    for (const auto& c : std::vector<Case>{
             {"a number", 50, nullptr, "50", "Watch a short card to earn 50 rubies.", 50},
             {"zero", 0, nullptr, "0", "Watch a short card to earn 0 rubies.", 0},
             {"negative", -20, nullptr, "-20", "Watch a short card to earn -20 rubies.", 0},
             {"a label that is no number", 25, "lots", "25",
              "Watch a short card to earn 25 rubies.", 25},
             {"never set", std::nullopt, nullptr, "", theme::text::VIDEO_MESSAGE, 0}}) {
        SCOPED_TRACE(c.name);
        Home();
        auto* dialog =
            static_cast<game::RewardedVideoDialogScript*>(Open(DialogType::RewardedVideo));
        ASSERT_NE(dialog, nullptr);
        if (c.amount) dialog->SetAmount(*c.amount);
        EXPECT_EQ(dialog->amountText->text, c.shown);
        EXPECT_EQ(dialog->messageText->text, c.message);
        // Must follow SetAmount, which writes the label itself and would overwrite the edit.
        if (c.labelEditedTo) dialog->amountText->text = c.labelEditedTo;
        Clicks();
        const int balance = CurrencyController::GetBalance();
        // Claims without a video. The checks follow with no Step between, so closing, paying and
        // clicking must all happen within the call.
        dialog->Claim();
        EXPECT_EQ(Current(), "") << "closed";
        EXPECT_EQ(CurrencyController::GetBalance(), balance + c.credited);
        EXPECT_EQ(Clicks(), 1);
    }
    // A second SetAmount finds no placeholder left: only the amount changes.
    Home();
    auto* dialog = static_cast<game::RewardedVideoDialogScript*>(Open(DialogType::RewardedVideo));
    dialog->SetAmount(25);
    dialog->SetAmount(30);
    EXPECT_EQ(dialog->amountText->text, "30");
    EXPECT_EQ(dialog->messageText->text, "Watch a short card to earn 25 rubies.");
    // The amount to be paid follows the last call, 30, even though the message still names 25.
    EXPECT_EQ(dialog->amount(), 30);
}

// A store that sells what it is asked for, at its own prices, and ends as the test says.
class TestStore : public PurchaseService {
  public:
    explicit TestStore(bool buys) : buys_(buys) {}
    // The prefix marks the price as the store's own: a label reading P:rubies_800 can only have
    // come through this call.
    std::string PriceOf(const std::string& product) const override { return "P:" + product; }
    void Buy(const std::string& product, PurchaseCallback onEnd) override {
        asked.push_back(product);
        // Answers inside the call, so the purchase has ended, well or badly, by the time the tap
        // returns.
        onEnd(buys_);
    }
    std::vector<std::string> asked;

  private:
    bool buys_;
};

TEST_F(MenuDialogsTest, OffersForMoneyExistOnlyWithAPurchaseServiceAndPayWhatTheyBought) {
    struct Case {
        const char* name;
        bool service;
        bool buys;
        int credited;
    };
    for (const auto& c : std::vector<Case>{{"no service (as shipped)", false, false, 0},
                                           {"a purchase that fails", true, false, 0},
                                           {"a purchase", true, true, 800}}) {
        SCOPED_TRACE(c.name);
        TestStore* store = nullptr;
        if (c.service) {
            auto owned = std::make_unique<TestStore>(c.buys);
            // The plain pointer is taken before ownership moves to the services. It is good only
            // until the purchase service is replaced at the end of the case.
            store = owned.get();
            services().SetPurchases(std::move(owned));
        } else {
            services().SetPurchases(nullptr);
        }
        // The service is chosen before the shop opens, since the buy buttons exist only when there
        // is one.
        Home();
        Open(DialogType::Shop);
        EXPECT_EQ(engine().Find("Shop/Panel/ButtonBuy_1") != nullptr, c.service);
        const int balance = CurrencyController::GetBalance();
        // The ledger may already hold earlier purchases, so its total is compared with this
        // starting value, like the balance.
        const int bought = game::RubyLedger::Total(game::RubyReason::Purchase);
        if (c.service) {
            EXPECT_EQ(
                engine().Find("Shop/Panel/ButtonBuy_1/Price/Text")->GetComponent<Text>()->text,
                "P:rubies_800");
            TapObject("Shop/Panel/ButtonBuy_1");
            EXPECT_EQ(store->asked, std::vector<std::string>{"rubies_800"});
        } else {
            LogCapture log;
            // Without a service there is no button to tap, so the handler is called directly with
            // the index that ButtonBuy_1 stands for. It must log one error and leave the balance
            // alone.
            static_cast<game::ShopDialog*>(DialogController::instance->current())->OnBuyProduct(1);
            EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a call without a service is logged";
        }
        EXPECT_EQ(CurrencyController::GetBalance(), balance + c.credited);
        // The rubies must also be booked as a purchase: 800 in both places when the purchase
        // succeeds, nothing in either when it fails.
        EXPECT_EQ(game::RubyLedger::Total(game::RubyReason::Purchase), bought + c.credited);
        // Leaves no test store behind for the next case.
        services().SetPurchases(nullptr);
    }
}

}  // namespace
}  // namespace ww::scenes
