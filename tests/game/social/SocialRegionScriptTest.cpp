/*
 * Tests the social panel in a small scene: an overlay, a panel that slides between two marker
 * objects, and a toast whose label can be read. The fixture loads the scene in its constructor, so
 * a test begins with the panel already parked at the out marker. The tests call the script's
 * handlers directly or queue a key, and step time by hand, because both the slide and the toast
 * last a while.
 */
#include "game/social/SocialRegionScript.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "framework/Toast.h"
#include "support/EngineFixture.h"

namespace ww::game {
namespace {

using engine::Vec3;

class SocialRegionTest : public test::EngineFixture {
  protected:
    SocialRegionTest() {
        LoadScene([this](engine::Scene& s) {
            auto& root = s.CreateObject("SocialRegion");
            overlay_ = &root.CreateChild("Overlay");
            panel_ = &root.CreateChild("Panel");
            auto& in = root.CreateChild("In");
            // The two markers differ only in height, so PanelY alone tells where the panel is: -2
            // when shown, -8 when hidden.
            in.localPosition = {0, -2, 0};
            auto& out = root.CreateChild("Out");
            out.localPosition = {0, -8, 0};
            social_ = &root.AddComponent<SocialRegionScript>();
            social_->overlay = *overlay_;
            social_->panel = *panel_;
            social_->panelIn = in;
            social_->panelOut = out;
            auto& toast = s.CreateObject("Toast");
            auto& message = toast.CreateChild("Message");
            toastLabel_ = &message.AddComponent<engine::Text>();
            toast.AddComponent<framework::Toast>().messageTransform = message;
        });
    }
    ~SocialRegionTest() override { ResetEngine(); }
    float PanelY() const { return panel_->position().y; }

    SocialRegionScript* social_ = nullptr;
    engine::GameObject* overlay_ = nullptr;
    engine::GameObject* panel_ = nullptr;
    engine::Text* toastLabel_ = nullptr;
};

TEST_F(SocialRegionTest, ThePanelSlidesInAndOutInAThirdOfASecond) {
    EXPECT_FLOAT_EQ(PanelY(), -8) << "it waits out of sight";
    EXPECT_FALSE(overlay_->activeSelf());
    social_->ShowPanel();
    EXPECT_TRUE(overlay_->activeSelf());
    EXPECT_TRUE(social_->isShowing);
    Step(0.15f);
    // Halfway through the 0.3 second slide the panel must be strictly between the markers, which
    // rules out a jump to either end.
    EXPECT_GT(PanelY(), -8);
    EXPECT_LT(PanelY(), -2);
    Step(0.15f);
    EXPECT_FLOAT_EQ(PanelY(), -2);
    social_->HidePanel();
    EXPECT_FALSE(overlay_->activeSelf());
    EXPECT_FALSE(social_->isShowing);
    Step(0.3f);
    EXPECT_FLOAT_EQ(PanelY(), -8);
    EXPECT_TRUE(panel_->activeSelf()) << "the panel stays active out of sight";
}

TEST_F(SocialRegionTest, ShowingTwiceRestartsFromTheHiddenPlace) {
    social_->ShowPanel();
    Step(0.3f);
    social_->ShowPanel();
    // No time has passed since the second call, so the panel must be back at -8 at once.
    EXPECT_FLOAT_EQ(PanelY(), -8);
    Step(0.3f);
    EXPECT_FLOAT_EQ(PanelY(), -2);
}

TEST_F(SocialRegionTest, HidingAHiddenPanelOnlyHidesTheOverlay) {
    // The overlay is switched on without ShowPanel, so HidePanel has something to turn off while
    // the panel already rests at its hidden place.
    overlay_->SetActive(true);
    social_->HidePanel();
    Step(0.3f);
    EXPECT_FALSE(overlay_->activeSelf());
    EXPECT_FLOAT_EQ(PanelY(), -8);
}

TEST_F(SocialRegionTest, TheBackKeyClosesThePanel) {
    social_->ShowPanel();
    Step(0.3f);
    engine().input().QueueKey({engine::KeyCode::Back, 0});
    Frames(1);
    EXPECT_FALSE(social_->isShowing);
}

TEST_F(SocialRegionTest, TheToastSaysWhatReachedTheClipboardAndThePicture) {
    struct Case {
        bool clipboard;
        std::string toast;
    };
    for (const auto& c : std::vector<Case>{
             {true, "Help request copied to the clipboard\nThe board picture could not be saved"},
             {false,
              "No clipboard here: the request was not copied\nThe board picture could not be "
              "saved"}}) {
        SCOPED_TRACE(c.clipboard);
        backend().hasClipboard = c.clipboard;
        backend().clipboard.clear();
        social_->OnAskFriendClick();
        EXPECT_EQ(toastLabel_->text, c.toast);
        // The clipboard was emptied before the click, so without one it must still be empty,
        // although lastText holds the request in both cases.
        EXPECT_EQ(backend().clipboard, c.clipboard ? social_->lastText() : "");
        EXPECT_NE(social_->lastText().find("Help me with level"), std::string::npos);
        Step(SocialRegionScript::TOAST_SECONDS + 1.5f);  // the toast goes
    }
}

}  // namespace
}  // namespace ww::game
