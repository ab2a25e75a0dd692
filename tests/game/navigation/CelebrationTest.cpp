/*
 * Plays the same celebration with reduced motion off and then on, and tells the burst from the
 * fade by counting the confetti objects under it.
 */
#include "game/navigation/Celebration.h"

#include <gtest/gtest.h>

#include "framework/AccessOptions.h"
#include "support/EngineFixture.h"

namespace ww::game {
namespace {

using framework::AccessOptions;

class CelebrationTest : public test::EngineFixture {
  protected:
    ~CelebrationTest() override { ResetEngine(); }
    int Confetti(const Celebration& c) {
        int n = 0;
        // Looks at direct children only; each comparison adds 1 or 0.
        for (auto& child : c.gameObject().children())
            n += child->name == "Confetti";
        return n;
    }
};

TEST_F(CelebrationTest, TheReducedMotionSettingTurnsTheBurstIntoAFade) {
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        AccessOptions::Set(AccessOptions::Option::ReducedMotion, reduced);
        // Filled in while the scene is built, and fetched anew in each pass because each pass
        // loads another scene.
        Celebration* celebration = nullptr;
        LoadScene([&](engine::Scene& s) {
            auto& canvas = test::MakeCanvas(s);
            celebration = &canvas.CreateChild("Celebration").AddComponent<Celebration>();
            celebration->colours = {{1, 0, 0, 1}, {0, 1, 0, 1}};
            celebration->subWorldDone = "{name} complete!";
        });
        celebration->Play(Celebration::Kind::SubWorld, "Dewdrop");
        EXPECT_TRUE(celebration->playing());
        EXPECT_EQ(Confetti(*celebration) > 0, !reduced);
    }
    // The last pass left the setting on, so it is switched off again.
    AccessOptions::Set(AccessOptions::Option::ReducedMotion, false);
}

}  // namespace
}  // namespace ww::game
