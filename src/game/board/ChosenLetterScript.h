// A letter the player chooses. A tap on a hidden cell of an unsolved line offers that very
// letter for HINT_COST in a small bubble by the cell (above it, or below it where the bubble
// would reach the top bar); a tap on the bubble or Enter buys it through the board's paid
// path (WordRegionScript::RevealCell: the letter and its debit in one frame, the shop when
// rubies are short). Anything else withdraws the offer: a press elsewhere (which goes on to
// what it hit: another cell offers that one, the wheel starts a drag), the back key, any
// other key, a dialog coming up. By keyboard, Enter on a focused unsolved line offers its
// first hidden letter in hint order, and the focus moves to the bubble while it shows.
// Lives before the scene's controller in the tree, so the back key that withdraws an offer
// does not open the pause menu as well. One per gameplay scene, reached through `instance`.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

namespace ww::game {

class LineWordScript;
class WordRegionScript;

class ChosenLetterScript : public engine::Component {
  public:
    static ChosenLetterScript* instance;

    // Set in the scene: the bubble (a push button, inactive while nothing is offered) and
    // the small tail that points from it at the cell.
    engine::Ref<engine::GameObject> bubble;
    engine::Ref<engine::GameObject> tail;
    engine::Ref<WordRegionScript> board;
    float gap = 16;      // canvas px between the cell and the bubble
    float topLimit = 0;  // canvas px from the top: the bubble stays below it

    // The line's push button was pressed: by a finger on one of its cells, or by a key.
    void OnLineTapped(LineWordScript& line);
    void Offer(LineWordScript& line, int cellIndex);
    void Confirm();
    void Cancel();
    bool isOffering() const { return cell_ >= 0; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    void Place();

    engine::Ref<LineWordScript> line_;
    int cell_ = -1;
    engine::Ref<engine::Button> focusBack_;  // the line's button, when the offer came by key
};

}  // namespace ww::game
