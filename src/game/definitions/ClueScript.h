// The definition clue: its button shows what one unsolved answer means, on the definition
// card, for CLUE_COST rubies. The clue goes to the shortest unsolved line whose word has a
// definition and has not had its clue yet (board order among equals); the card names the
// word's length but never the word, leaves the board in view, and the line's hidden cells keep
// a mark while it stays unsolved. A line's clue is paid once: which lines had one is saved for
// the level (Prefs::SetClues) in the frame of the debit and comes back with the level. When
// every unsolved line with a definition has had its clue, nothing is charged and the card
// shows those clues again under `allCluedText`; with no clue to give or show, `noClueText` is
// said through onRefused. Too few rubies open the shop, as for a hint. One per gameplay scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/definitions/DefinitionCardScript.h"

namespace ww::game {

class WordRegionScript;

class ClueScript : public engine::Component {
  public:
    static ClueScript* instance;

    // Set in the scene.
    engine::Ref<WordRegionScript> board;
    std::string lengthFormat = "A {0}-letter word";  // the card's title; {0}: the length
    std::string recapFormat = "{0} letters";         // a recalled clue's heading
    std::string allCluedText;
    std::string noClueText;
    // Where the card's top edge stands (canvas px from the centre, y up): below the board in
    // portrait; in landscape over the wheel's half, at this height.
    float portraitTop = 0;
    float landscapeTop = 0;
    float maxBodyHeight = 600;
    std::function<void(const std::string&)> onRefused;

    // The button's action.
    void OnClick();
    // The line the next paid clue goes to, or -1.
    int NextLine() const;
    // The board's lines that had their clue, by index; shorter than the board when nothing
    // (or nothing that fits the board) is saved.
    std::vector<bool> CluedLines() const;
    // Marks the clued lines again (the board was built or laid out anew).
    void ApplyMarks();
    // What the card says of `answer`: each part of speech with up to `senses` senses, the
    // answer and the words it comes from blanked out. Empty without a definition.
    static std::vector<DefinitionCardScript::Block> ClueBlocks(const std::string& answer,
                                                               size_t senses);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void ShowCard(const std::string& title, const std::vector<DefinitionCardScript::Block>& blocks);
    void SaveClued(const std::vector<bool>& clued) const;
};

}  // namespace ww::game
