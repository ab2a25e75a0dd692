// The drag input: every frame it reads the primary pointer, picks the wheel's slots that the
// finger passes within RADIUS of (moving back onto the letter before the last takes the last
// one back), keeps the word preview spelling the chain, and draws a smoothed line through the
// chosen letters to the finger. On release it hands the preview's text to the word board.
// Every press starts a new chain (typed letters included). The drag input takes a press only
// when no dialog shows and no button lies under it; the release of a press it did not take
// sends nothing. A dialog that shows while a word is being spelled ends that word unsent:
// chain, line and bubble go, so nothing of it is left when the dialog closes. The slots are
// the wheel's own list, handed over by PanScript::Load. One per gameplay scene, reached
// through `instance`.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace ww::engine {
class LineRenderer;
}

namespace ww::game {

class TextPreviewScript;

class LineDrawerScript : public engine::Component {
  public:
    static constexpr float RADIUS = 0.35f;  // world units
    static constexpr float CANVAS_Z = 90;
    static constexpr const char* SORTING_LAYER = "MyLineRenderer";
    static LineDrawerScript* instance;

    std::shared_ptr<const std::vector<engine::Vec3>> letterPositions;  // by slot, world space
    std::vector<int> currentIndexes;
    std::vector<engine::Vec3> points;
    std::vector<engine::Vec3> positions;
    engine::Ref<TextPreviewScript> textPreview;  // set in the scene
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Vec3 mousePoint;
    bool isDragging = false;  // a press this input took is held

    // Receives the finished word at each release instead of the word board's CheckAnswer
    // (tests, tools).
    std::function<void(const std::string&)> onWordFinished;
    // Raised after every change of the chain (also its emptying at a release), with the
    // chain: for feedback that is not part of word entry itself.
    engine::Event<const std::vector<int>&> onChainChanged;

    // The slot nearest to `point` (the lowest of equally near ones), or -1 without slots.
    int FindNearest(engine::Vec3 point) const;

    // Typed words (KeyboardWordInput) share the chain, the preview and the line.
    void AddToChain(int slot);
    void TakeBackLast();
    void FinishWord();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    void BeginPress(bool dialogShows);
    bool IsOnButton(engine::Vec2 screen) const;
    void DropWord();
    void BuildPoints();
    void ChainChanged();
    void DrawLine();
    void DrawTypedLine();
    void SendWord(const std::string& checkWord);
    engine::Vec3 SlotPosition(int slot) const;
    int SlotCount() const;

    bool ownsPress_ = false;  // from a press this input took until its release or a drop
    bool reportedNoCheck_ = false;
    std::vector<engine::Vec3> extended_;  // the smoothing's control points, kept between frames
};

}  // namespace ww::game
