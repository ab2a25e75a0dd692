/*
 * Checks that a ruby label shows the balance from its first frame and follows the balance events.
 * The fixture builds one object with a text and the component under test, and the tests move the
 * balance and read the text back.
 */
#include "game/rewards/CurrencyBallance.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "game/rewards/CurrencyController.h"
#include "support/EngineFixture.h"

namespace ww::game {
namespace {

class CurrencyBallanceTest : public test::EngineFixture {
  protected:
    // Valid only after BuildLabel and until the object is destroyed.
    engine::Text& Label() { return *label->GetComponent<engine::Text>(); }

    void BuildLabel() {
        LoadScene([this](engine::Scene& s) {
            auto& object = s.CreateObject("RubyBalance");
            // A placeholder that is no balance, so reading "10" proves that the component wrote
            // the text itself.
            object.AddComponent<engine::Text>().text = "?";
            object.AddComponent<CurrencyBallance>();
            label = &object;
        });
    }
    engine::GameObject* label = nullptr;
};

TEST_F(CurrencyBallanceTest, ShowsTheBalanceFromItsFirstFrameAndAfterChanges) {
    BuildLabel();
    EXPECT_EQ(Label().text, "10");
    CurrencyController::CreditBalance(2, RubyReason::Level);
    EXPECT_EQ(Label().text, "12");
    CurrencyController::DebitBalance(12, RubyReason::Hint);
    EXPECT_EQ(Label().text, "0");
    CurrencyController::SetBalance(500);
    // SetBalance raises no event, so the label keeps the old number. The credit that follows shows
    // 501 and not 1, because the label takes the whole balance and does not add the amount.
    EXPECT_EQ(Label().text, "0");
    CurrencyController::CreditBalance(1, RubyReason::Level);
    EXPECT_EQ(Label().text, "501");
}

TEST_F(CurrencyBallanceTest, DestroyedLabelNoLongerListens) {
    BuildLabel();
    ASSERT_TRUE(CurrencyController::onBalanceChanged.HasListeners());
    label->Destroy();
    // Runs a frame so that the destruction is carried out before the listeners are checked.
    Frames(1);
    EXPECT_FALSE(CurrencyController::onBalanceChanged.HasListeners());
    CurrencyController::CreditBalance(2, RubyReason::Level);
    EXPECT_EQ(CurrencyController::GetBalance(), 12);
}

TEST_F(CurrencyBallanceTest, ObjectWithoutATextLabelShowsNothing) {
    LoadScene([](engine::Scene& s) { s.CreateObject("Bare").AddComponent<CurrencyBallance>(); });
    // The event still fires; without a text to write to, the component must let it pass and the
    // balance must move on to 12.
    CurrencyController::CreditBalance(2, RubyReason::Level);
    EXPECT_EQ(CurrencyController::GetBalance(), 12);
}

}  // namespace
}  // namespace ww::game
