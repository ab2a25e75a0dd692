// The extra-word counter of the gameplay scene. A valid word that is not an answer comes
// here from the board: a word new to this level flies from the preview to the bonus button,
// is saved with the level's extra words at once and adds one to the global bonus progress;
// a word already found in this level shows the already-found message instead (once at a
// time). The claim light is on exactly while the progress reaches the target; it follows a
// new word only when that word's flight lands. One per gameplay scene, reached through
// `instance`. It never opens the reward dialog; a button of the scene does.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "framework/BoardAddress.h"

namespace ww::engine {
class CanvasGroup;
class Text;
}  // namespace ww::engine

namespace ww::game {

class ExtraWordScript : public engine::Component {
  public:
    static ExtraWordScript* instance;

    static constexpr float FLIGHT_TIME = 0.3f;
    static constexpr float PATH_BEND = 0.4f;  // world units, to the left of the flight
    static constexpr float LIGHT_TURN = -60;
    static constexpr float LIGHT_TURN_TIME = 0.4f;
    static constexpr float LABEL_FADE_TIME = 0.3f;
    static constexpr float MESSAGE_FADE_TIME = 0.3f;
    static constexpr float MESSAGE_HOLD_TIME = 0.5f;

    // Set in the scene.
    engine::Ref<engine::GameObject> existMessage;  // carries a CanvasGroup
    engine::Ref<engine::GameObject> beginPoint, endPoint;
    engine::Ref<engine::GameObject> lightEffect;      // turned once per landing
    engine::Ref<engine::GameObject> lightOpenEffect;  // on while the bonus can be claimed
    // The flying word's font size, in the letter template's units: the canvas decides how
    // large a word must be to read in flight.
    float flyFontSize = 12;
    // Scene feedback (a sound) when a new word lands; unset does nothing.
    std::function<void()> onWordLanded;

    std::vector<std::string> extraWords;
    engine::Ref<engine::CanvasGroup> existMessageCG;
    framework::BoardAddress board;  // the level in play, which keys its saved extra words
    bool isMessageShowing = false;
    engine::Ref<engine::Text> flyText;  // the word sent flying last

    // `word` as spelled in the preview (upper case); compared case-sensitively.
    void ProcessWorld(const std::string& word);
    void AddNewExtraWord(const std::string& word);
    // After a claim: the claim light follows the new progress.
    void OnClaimed();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    void UpdateUI();
    void ShowMessage();
    void OnTextMoveToComplete(engine::Ref<engine::Text> label);
    void OnMessageShowComplete();
    void OnMessageHideComplete();
    void OnLightRotateComplete();
    void OnMessageUpdate(float value);
};

}  // namespace ww::game
