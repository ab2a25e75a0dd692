// The gameplay scene's share panel. ShowPanel slides the panel in from below over a dimming
// overlay; a tap on the overlay or the back key slides it out again. Asking a friend copies
// a text a friend can solve the level from to the clipboard (AskFriendText), saves a picture
// of the board in the data folder, and says in a toast what worked: where there is no
// clipboard the picture is still saved. One per gameplay scene, reached through `instance`.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ww::game {

class SocialRegionScript : public engine::Component {
  public:
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float TOAST_SECONDS = 4;
    static constexpr const char* PICTURE_NAME = "ask-friend.png";
    static SocialRegionScript* instance;

    // Set in the scene. The panel's shown and hidden places are the positions of `panelIn`
    // and `panelOut`; the picture covers the objects in `pictureArea` (the board and the
    // level's title), drawn without the overlay and the panel.
    engine::Ref<engine::GameObject> overlay;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> panelIn;
    engine::Ref<engine::GameObject> panelOut;
    std::vector<engine::Ref<engine::GameObject>> pictureArea;
    bool isShowing = false;

    void ShowPanel();
    void HidePanel();
    void OnAskFriendClick();

    // What the last ask-a-friend copied, and the toast it showed.
    const std::string& lastText() const { return lastText_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    std::string BoardText() const;
    bool SaveBoardPicture(std::string& where);

    void FollowItsPlaces();

    std::string lastText_;
    engine::Vec3 inAt_, outAt_;  // where panelIn and panelOut stood when last looked at
    bool followed_ = false;
};

}  // namespace ww::game
