// The feedback on a judged word beyond the preview's colours and the board's own sounds: a
// short reason beneath the preview for every word not taken ("Too short", "Already found",
// ...), shown for about a second or until the next word starts; the soft wrong sound and a
// small shake of the preview for letters that are no word of the level; a flash of the line
// of an answer found before (without a sound). The answer check says what happened; scene
// values say how it looks and sounds. A word not in the word list also gets a button that
// reports it should count (WordReports): it takes the preview's place once the preview has
// faded (`reportDelay`), and the reason stays longer then, long enough to reach it. One per
// gameplay scene.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/board/AnswerCheck.h"

namespace ww::engine {
class Text;
}

namespace ww::game {

class TextPreviewScript;

class AnswerFeedbackScript : public engine::Component {
  public:
    static constexpr float REASON_HOLD = 0.7f;  // fully shown, then it fades
    static constexpr float REASON_FADE = 0.3f;
    static constexpr float REPORT_HOLD = 2.5f;  // while the report button is offered
    static constexpr float REPORT_TOAST_SECONDS = 2.5f;
    static constexpr float SHAKE_TIME = 0.3f;
    static constexpr float SHAKE_DISTANCE = 16;  // canvas px either side
    static constexpr int SHAKE_SWINGS = 3;
    static constexpr float FLASH_TIME = 0.5f;

    // Set in the scene.
    engine::Ref<TextPreviewScript> preview;
    engine::Ref<engine::GameObject> reason;        // a CanvasGroup on it; off between reasons
    engine::Ref<engine::Text> reasonText;          // a child of `reason`
    engine::Ref<engine::GameObject> reportButton;  // a push button, shown with the reason
    float reportDelay = 0;                         // after the reason, seconds
    std::string reportThanks, reportFailed;
    float reasonPadding = 0;  // the pill is the text's width plus this
    std::string tooShortText, alreadyFoundText, extraAgainText, notInWordListText;
    std::string wrongClip;     // played on the sound effects' channel; none: silent
    engine::Color flashColor;  // a solved line's cells pulse to it and back

    // The reason on screen, "" when none (automation reads it).
    std::string reasonShown;

    // Called with what the answer check made of `word`, right after it.
    void Show(const AnswerCheck& check, const std::string& word);
    // The reason for an outcome, "" when the word was taken (or there were no letters).
    std::string ReasonFor(AnswerOutcome outcome) const;

    // Reports the refused word on show (the report button's press).
    void Report();

    void Start() override;
    void Update() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    void ShowReason(const std::string& text);
    void HideReason();
    void Shake();
    void Flash(LineWordScript& line);

    std::string judgedWord_;
    bool offersReport_ = false;
    double shownAt_ = 0;
};

}  // namespace ww::game
