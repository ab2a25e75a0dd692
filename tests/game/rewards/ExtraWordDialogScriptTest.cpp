/*
 * Tests the dialog in which collected extra words are exchanged for rubies. Each test saves the
 * counters, builds the scene and opens the dialog, in that order, because the dialog shows what
 * was saved. A claim stores the new progress, the target and the full payment at once, while the
 * shown balance catches up as the rubies land. The tests therefore compare the stored and the
 * shown balance separately, and let time pass in between.
 */
#include "game/rewards/ExtraWordDialogScript.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ExtraWordTestScene.h"
#include "engine/Log.h"
#include "storage/Prefs.h"

namespace ww::game {
namespace {

using namespace testkit;
using storage::Prefs;

class ExtraWordDialogScriptTest : public ExtraWordFixture {
  protected:
    ExtraWordDialogScriptTest() {
        // Records the shown balance and the frame number at each change event, so that a test can
        // check both the amounts and that they came in different frames.
        balanceListener = CurrencyController::onBalanceChanged.AddListener([this] {
            balances.push_back(CurrencyController::GetShownBalance());
            frames.push_back(engine().time().frameCount);
        });
    }
    ~ExtraWordDialogScriptTest() override {
        // This runs before the base destructor resets the engine, so events raised while the scene
        // is torn down no longer reach these members.
        CurrencyController::onBalanceChanged.RemoveListener(balanceListener);
    }

    static std::string Text(const ExtraWordDialogScript& d) { return d.progressText->text; }
    static bool ClaimShown(const ExtraWordDialogScript& d) { return d.claimButton->activeSelf(); }
    std::string BalanceLabel() {
        return engine().Find("RubyBalance")->GetComponent<engine::Text>()->text;
    }

    engine::ListenerId balanceListener = 0;
    std::vector<int> balances;
    std::vector<std::int64_t> frames;
};

TEST_F(ExtraWordDialogScriptTest, OpensWithTheSavedProgressOnTheBarAndAsText) {
    struct Case {
        int progress, target;
        std::string text;
        float width;
        bool claim;
    };
    // The text gives the real progress even above the target, as in "12/5", while the bar stops at
    // its full width. The claim button needs progress of at least the target.
    for (const auto& c : std::vector<Case>{{3, 5, "3/5", 0.6f * BAR_WIDTH, false},
                                           {5, 5, "5/5", BAR_WIDTH, true},
                                           {12, 5, "12/5", BAR_WIDTH, true},
                                           {9, 10, "9/10", 0.9f * BAR_WIDTH, false}}) {
        SCOPED_TRACE(c.text);
        SetCounters(c.progress, c.target, c.progress);
        BuildScene();
        auto& dialog = OpenDialog();
        EXPECT_EQ(Text(dialog), c.text);
        EXPECT_EQ(ClaimShown(dialog), c.claim);
        EXPECT_FLOAT_EQ(dialog.extraProgress->gameObject().size.x, c.width);
    }
}

TEST_F(ExtraWordDialogScriptTest, AClaimSpendsOneTargetAndPaysTwoRubiesPerFive) {
    struct Case {
        int progress, target, total;
        int rubies, progressAfter, targetAfter;
        std::string text;
        bool claimAgain;
    };
    // A claim takes one target from the progress and pays 2 rubies per 5 of that target. With 12
    // of 5 it leaves 7 and pays 2; with 20 of 10 it leaves 10 and pays 4. The total decides the
    // next target: at 10 it stays 5, at 11 it becomes 10.
    for (const auto& c : std::vector<Case>{{5, 5, 5, 2, 0, 5, "0/5", false},
                                           {12, 5, 12, 2, 7, 10, "7/10", false},
                                           {10, 5, 10, 2, 5, 5, "5/5", true},
                                           {11, 5, 11, 2, 6, 10, "6/10", false},
                                           {20, 10, 20, 4, 10, 10, "10/10", true}}) {
        SCOPED_TRACE(std::to_string(c.progress) + "/" + std::to_string(c.target) + " of " +
                     std::to_string(c.total));
        SetCounters(c.progress, c.target, c.total);
        // The balance outlives the scene, so it is set back to 10 for each case.
        CurrencyController::SetBalance(10);
        BuildScene();
        auto& dialog = OpenDialog();
        EXPECT_TRUE(OpenLight().activeSelf());

        dialog.Claim();
        EXPECT_EQ(dialog.claimQuantity, c.rubies);
        EXPECT_EQ(Prefs::extraProgress(), c.progressAfter);  // saved before any ruby lands
        EXPECT_EQ(Prefs::extraTarget(), c.targetAfter);
        EXPECT_EQ(Prefs::totalExtraAdded(), c.total);
        EXPECT_EQ(Text(dialog), c.text);
        EXPECT_EQ(ClaimShown(dialog), c.claimAgain);
        // The light follows the target in force after the claim.
        EXPECT_EQ(OpenLight().activeSelf(), c.progressAfter >= c.targetAfter);
        // Stored in the claim's frame; the label rises as the rubies land.
        EXPECT_EQ(CurrencyController::GetBalance(), 10 + c.rubies);
        EXPECT_EQ(CurrencyController::GetShownBalance(), 10);
        EXPECT_EQ(BalanceLabel(), "10");

        Step(2);
        EXPECT_EQ(CurrencyController::GetBalance(), 10 + c.rubies);
        EXPECT_EQ(BalanceLabel(), std::to_string(10 + c.rubies));
        EXPECT_TRUE(Rubies().empty());
        balances.clear();
        frames.clear();
    }
}

TEST_F(ExtraWordDialogScriptTest, RubiesFlyToTheBalanceAndArriveOneByOne) {
    SetCounters(20, 10, 20);
    CurrencyController::SetBalance(10);
    BuildScene();
    auto& dialog = OpenDialog();
    Vec3 claim = dialog.claimTr->position();

    dialog.Claim();
    // Drops whatever was recorded up to and including the claim, so the lists below hold the
    // landings alone.
    balances.clear();
    frames.clear();
    auto rubies = Rubies();
    ASSERT_EQ(rubies.size(), 1u);  // one now, the next 0.1 s later
    EXPECT_NEAR(rubies[0]->position().x, claim.x, 1e-3f);
    EXPECT_NEAR(rubies[0]->position().y, claim.y, 1e-3f);
    EXPECT_FLOAT_EQ(rubies[0]->localScale.x, ExtraWordDialogScript::RUBY_START_SCALE);
    // Long enough for the second launch, but too short for a ruby to land.
    Frames(6);
    EXPECT_EQ(Rubies().size(), 2u);
    EXPECT_GT(rubies[0]->localScale.x, ExtraWordDialogScript::RUBY_START_SCALE);  // growing
    EXPECT_TRUE(balances.empty());

    Step(2);
    // A target of 10 pays 4 rubies, and each landing raises the shown balance by 1, from 10 to 14.
    EXPECT_EQ(balances, (std::vector<int>{11, 12, 13, 14}));
    // Strictly rising frame numbers mean that no two rubies landed in the same frame.
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_LT(frames[i - 1], frames[i]) << "ruby " << i;
    EXPECT_TRUE(Rubies().empty());
}

TEST_F(ExtraWordDialogScriptTest, WhateverInterruptsTheFlightEveryRubyIsPaidAndShown) {
    struct Case {
        const char* name;
        std::function<void(ExtraWordDialogScript&)> interrupt;
    };
    for (const auto& c : std::vector<Case>{
             {"dialog closed", [](ExtraWordDialogScript& d) { d.Close(); }},
             {"scene left", [this](ExtraWordDialogScript&) { BuildScene(); }},
         }) {
        SCOPED_TRACE(c.name);
        SetCounters(20, 10, 20);
        CurrencyController::SetBalance(10);
        BuildScene();
        auto& dialog = OpenDialog();
        dialog.Claim();
        Frames(7);  // a second ruby is launched after 0.1 s
        // Two of the four rubies are in flight and two are not yet launched, so the interruption
        // has to settle both kinds.
        ASSERT_EQ(Rubies().size(), 2u);
        c.interrupt(dialog);
        // The full amount was stored at the claim, so it is there before any more time passes.
        EXPECT_EQ(CurrencyController::GetBalance(), 14);
        Step(3);
        EXPECT_EQ(CurrencyController::GetShownBalance(), 14);
        // Nothing may stay held back, or the shown balance would remain below the stored one.
        EXPECT_EQ(CurrencyController::HeldBack(), 0);
        EXPECT_EQ(BalanceLabel(), "14");
        EXPECT_EQ(Prefs::extraProgress(), 10);
        EXPECT_EQ(framework::DialogController::instance->current(), nullptr);
    }
}

TEST_F(ExtraWordDialogScriptTest, TheTargetRisesOnceAndNeverGoesBack) {
    SetCounters(15, 5, 15);
    BuildScene();
    auto& dialog = OpenDialog();
    dialog.Claim();  // 10 left, the target becomes 10
    EXPECT_EQ(Prefs::extraTarget(), 10);
    ASSERT_TRUE(ClaimShown(dialog));
    // The 10 left just reach the new target of 10, so the button is still offered and this claim
    // pays 10 / 5 * 2 = 4 rubies.
    dialog.Claim();  // pays for a target of 10
    EXPECT_EQ(dialog.claimQuantity, 4);
    EXPECT_EQ(Prefs::extraProgress(), 0);
    EXPECT_EQ(Prefs::extraTarget(), 10);
    EXPECT_EQ(Text(dialog), "0/10");
}

TEST_F(ExtraWordDialogScriptTest, AClaimWithoutEnoughProgressIsRefused) {
    engine::LogCapture log;
    SetCounters(3, 5, 3);
    BuildScene();
    auto& dialog = OpenDialog();
    // Called directly although the button is hidden, so the refusal has to come from Claim itself.
    dialog.Claim();
    EXPECT_EQ(Prefs::extraProgress(), 3);
    EXPECT_EQ(Text(dialog), "3/5");
    EXPECT_TRUE(log.Contains("nothing to claim"));
    Step(1);
    EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY);
}

TEST_F(ExtraWordDialogScriptTest, WithoutABalanceToFlyToTheRubiesArePaidAtOnce) {
    engine::LogCapture log;
    SetCounters(5, 5, 5);
    CurrencyController::SetBalance(10);
    // Without an object tagged RubyBalance the rubies have no destination. The claim then skips
    // the flight, pays 10 + 2 at once and logs the missing name.
    BuildScene(/*withBalance=*/false);
    auto& dialog = OpenDialog();
    dialog.Claim();
    EXPECT_EQ(CurrencyController::GetBalance(), 12);
    EXPECT_TRUE(Rubies().empty());
    EXPECT_TRUE(log.Contains("RubyBalance"));
}

}  // namespace
}  // namespace ww::game
