// The definition card: a small card with a found word, its parts of speech and their senses
// (from WordDefinitions, read when the first card opens). A tap anywhere or the back key
// closes it. It is a dialog of the dialog manager (type Definition), so the drag input and
// the pause key leave the scene alone while it shows, and over the extra-word dialog it
// shows on top and leaves that one open beneath it. A word without a definition (a rare
// valid word, or no definitions file) gets the card with `noDefinitionText`. The same card
// gives a clue: a title in place of the word, the blocks it is given, and its top edge where
// the caller puts it, so the board stays in view. A word's card (not a clue's) has a report
// button that tells us the word should not count (WordReports): once per card, with a toast.
// Its texts follow the player's text size: the card lays itself out again when the size or
// the font changes, grows downwards, moves up when it would pass the canvas's bottom edge and
// scrolls (a drag; a tap still closes it) when it is taller than the canvas.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "framework/Dialog.h"
#include "framework/DialogType.h"

namespace ww::engine {
class Text;
}

namespace ww::game {

class DefinitionCardScript : public framework::Dialog {
  public:
    // Set in the scene. The panel grows with the text, downwards: its top edge stays.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> shadow;  // follows the panel's size, this far below it
    float shadowOffset = 0;
    engine::Ref<engine::Text> wordText;            // at the panel's top
    engine::Ref<engine::Text> footer;              // at the panel's bottom
    engine::Ref<engine::GameObject> reportButton;  // above the footer, a push button
    std::string reportThanks, reportFailed;        // the toasts after a report
    // One part of speech: Text children named "Heading" and "Senses", whose font sizes and
    // weights are used; parts are stacked top down between the word and the footer.
    engine::Template partTemplate;
    float textWidth = 600;      // where lines break
    float partSpacing = 0;      // between two parts of speech
    float headingGap = 0;       // between a heading and its senses
    float verticalPadding = 0;  // above the word, between the blocks, below the footer
    // Parts beyond this height (at 100 %; it grows with the text) are left out; the first one
    // always shows.
    float maxBodyHeight = 900;
    float edgeMargin = 0;     // between the card and the canvas's top and bottom edges
    float buttonPadding = 0;  // around the report button's label, when it grows
    std::string noDefinitionText;

    // A part of the card: a heading (none when empty) over its lines of senses.
    struct Block {
        std::string heading;
        std::string senses;  // one line per sense, '\n' between them
    };

    std::string word;             // as it was found, upper case; empty on a clue
    std::string kind = "answer";  // what the word counted as, for a report
    std::string where;            // the board it was found on; empty: the one in play
    bool reported = false;
    // What the card says, one line per part of speech ("verb (from run): 1. ... 2. ...").
    std::vector<std::string> lines;

    // A card for `word` shown through the scene's dialog manager; null when there is no
    // manager or the mode refused it.
    static DefinitionCardScript* ShowFor(const std::string& word, framework::DialogShow mode,
                                         const std::string& kind = "answer",
                                         const std::string& where = {});

    void Start() override;
    void Update() override;
    void SetWord(const std::string& shownWord);
    void Report();
    // A clue card: `title` on top, then `blocks`; its top edge centred at `topCentre` (canvas
    // px from the centre, y up), its body at most `maxBody` high.
    void SetClue(const std::string& title, const std::vector<Block>& blocks, engine::Vec2 topCentre,
                 float maxBody);
    static DefinitionCardScript* ShowClue(const std::string& title,
                                          const std::vector<Block>& blocks, engine::Vec2 topCentre,
                                          float maxBody);
    void DescribeFields(nlohmann::json& out) const override;

  private:
    static DefinitionCardScript* Make();
    void Lay(const std::string& title, const std::vector<Block>& blocks);
    float FitTitle(engine::Text& text, float designHeight) const;
    void FitReportButton(engine::GameObject& button);
    void PlaceOnCanvas(engine::GameObject& card);
    std::string Look() const;  // the text size and font the card was laid out for
    std::vector<std::string> BreakLines(const std::string& text, const engine::Text& style) const;
    float LineHeight(const engine::Text& style) const;
    std::vector<engine::Ref<engine::GameObject>> parts_;
    std::string title_;
    std::vector<Block> blocks_;
    std::string laidFor_;
    // The design's sizes, grown from each time: the title, the footer, the report button.
    engine::Vec2 titleSize_, footerSize_, reportSize_;
    std::optional<float> top_;  // where the card's top edge belongs (canvas px, y up)
    bool scrolls_ = false;
};

}  // namespace ww::game
