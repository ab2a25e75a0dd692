// Extra words and their reward as the real gameplay scene builds them: the board hands its
// extra words to the counter, the bonus button opens the reward dialog, a claim sends rubies
// to the balance in the top bar, with a sparkle and a coin sound as things land.
#include "scenes/gameplay/RewardTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "../SceneTest.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "framework/DialogController.h"
#include "game/board/GameStateScript.h"
#include "game/board/UtilsScript.h"
#include "game/board/WordRegionScript.h"
#include "game/rewards/CurrencyController.h"
#include "game/rewards/ExtraProgressScript.h"
#include "game/rewards/ExtraWordScript.h"
#include "scenes/Scenes.h"
#include "scenes/theme/Theme.h"
#include "storage/Prefs.h"

namespace ww::scenes {
namespace {

using namespace ww::engine;
using game::GameStateScript;
using storage::Prefs;

class RewardTemplatesTest : public test::SceneTest {
  protected:
    // World 0, sub-world 0, level 6, the first level with extra words. Skips past the
    // level's opening so nothing else is on screen.
    void Play() {
        SceneTest::Play(0, 0, 5, 0);
        Step(1);
        TakeSoundEvents();
    }
    int Played(std::string_view clip) {
        int n = 0;
        for (auto& e : TakeSoundEvents())
            if (e.value("clip", "") == clip) ++n;
        return n;
    }
    std::string Text(const std::string& path) {
        return engine().Find(path)->GetComponent<engine::Text>()->text;
    }
};

TEST_F(RewardTemplatesTest, AnExtraWordFromTheBoardFillsTheButtonsBarWithASparkle) {
    Play();
    auto& bar =
        *engine().Find("ExtraWordBonus/BarTrack/Bar")->GetComponent<game::ExtraProgressScript>();
    EXPECT_FLOAT_EQ(bar.gameObject().size.x, 0);

    // The level's first valid word, as the catalogue has it.
    auto record = game::UtilsScript::Load(0, 0, 5);
    ASSERT_NE(record, nullptr);
    std::string extra = record->validWords.substr(0, record->validWords.find('|'));
    ASSERT_FALSE(extra.empty()) << "level 6 has no extra words";
    std::transform(extra.begin(), extra.end(), extra.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    game::WordRegionScript::instance->CheckAnswer(extra);
    EXPECT_EQ(Prefs::GetExtraWords(0, 0, 5), std::vector<std::string>{extra});
    Step(0.4f);
    EXPECT_EQ(Played(theme::clip::EXTRA), 1);
    EXPECT_FLOAT_EQ(bar.gameObject().size.x, bar.maxWidth / 5);

    game::WordRegionScript::instance->CheckAnswer(extra);
    EXPECT_TRUE(engine().Find("ExistMessage")->activeSelf());
    EXPECT_EQ(Text("ExistMessage/Text"), "Already found");
    Step(0.4f);
    EXPECT_EQ(Played(theme::clip::EXTRA), 0);
}

TEST_F(RewardTemplatesTest, TheBonusButtonOpensTheDialogAndAClaimPaysIntoTheTopBar) {
    Prefs::extraProgress(5);
    game::CurrencyController::SetBalance(10);
    Play();
    EXPECT_TRUE(engine().Find("ExtraWordBonus/OpenLight")->activeSelf());

    TapObject("ButtonExtraWord");
    Step(0.3f);
    auto* front = framework::DialogController::instance->current();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->gameObject().name, "ExtraWord");
    EXPECT_EQ(Text("ExtraWord/Panel/Title"), "Extra words");
    EXPECT_EQ(Text("ExtraWord/Panel/Progress"), "5/5");

    TapObject("ExtraWord/Panel/ButtonClaim");
    EXPECT_EQ(Text("ExtraWord/Panel/Progress"), "0/5");
    EXPECT_FALSE(engine().FindAll("ExtraWord/Panel/ButtonClaim", true).at(0)->activeSelf());
    EXPECT_FALSE(engine().FindAll("ExtraWordBonus/OpenLight", true).at(0)->activeSelf());
    auto rubies = engine().FindAll("RubyFly");
    ASSERT_FALSE(rubies.empty());
    EXPECT_EQ(rubies[0]->sortingLayer, "Dialog");  // above the dialog it leaves

    Step(1);
    EXPECT_EQ(Text("RubyBalance/Amount"), "12");
    EXPECT_EQ(Played(theme::clip::COINS), 2);

    TapObject("ExtraWord/Panel/ButtonClose");
    Step(0.5f);
    EXPECT_EQ(framework::DialogController::instance->current(), nullptr);
    auto& bar =
        *engine().Find("ExtraWordBonus/BarTrack/Bar")->GetComponent<game::ExtraProgressScript>();
    EXPECT_FLOAT_EQ(bar.gameObject().size.x, 0);  // the claim spent the progress
}

}  // namespace
}  // namespace ww::scenes
