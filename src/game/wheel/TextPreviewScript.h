// The word preview: the bubble above the wheel that spells the word being dragged. The
// drag input tells it the chosen slots; the answer check colours it by the outcome and
// fades it out. Letters flying to the board start at its position and take its label's
// scale. One per gameplay scene, reached through `instance`.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace ww::engine {
class Image;
class Text;
}  // namespace ww::engine

namespace ww::game {

class TextPreviewScript : public engine::Component {
  public:
    static TextPreviewScript* instance;
    static constexpr float BACKGROUND_PADDING = 130;  // added to the text's preferred width
    static constexpr float FADE_OUT_TIME = 0.4f;

    // Set in the scene.
    engine::Ref<engine::GameObject> content;  // the bubble, with a CanvasGroup
    engine::Ref<engine::GameObject> backgroundRT;
    engine::Ref<engine::GameObject> textRT;
    engine::Ref<engine::Text> text;  // the label on textRT
    engine::Color answerColor, existColor, wrongColor, validColor, defaultColor;
    // The outcome's shape mark beside the word (a tick, a circle, a star, a cross), so no
    // outcome is told by colour alone; shown while the shape-marks option is on.
    engine::Ref<engine::GameObject> mark;  // an Image, a child of `content`
    float markGap = 0;                     // between the word and its mark
    float backgroundHeight = 0;            // the pill's height at the default letter size

    // The wheel's letters in slot order, upper case; written by the wheel.
    std::string word;

    void SetIndexes(const std::vector<int>& indexes);
    void SetActive(bool isActive);
    void FadeIn();
    void FadeOut();
    void SetAnswerColor();
    void SetExistColor();
    void SetWrongColor();
    void SetValidColor();
    void SetDefaultColor();
    void SetText(const std::string& textStr);
    std::string GetText() const;
    void ClearText();

    void Awake() override;
    void OnDestroy() override;
    void DescribeFields(nlohmann::json& out) const override;

    enum class Mark { None, Tick, Circle, Star, Cross };
    Mark shownMark() const { return shownMark_; }

  private:
    void OnUpdate(float value);
    void SetBackgroundColor(engine::Color color);
    void ShowMark(Mark kind);
    void Layout();

    Mark shownMark_ = Mark::None;
};

}  // namespace ww::game
