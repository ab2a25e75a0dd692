// The compliment banner of the gameplay scene: praise that pops up once when the player finds
// the board's last answer or completes a big board. Its animator rests in "Idle" and plays the
// banner once on the trigger "show". A request while the banner plays is dropped, not queued,
// so two requests in one frame both find it idle and the second one's choice is seen.
// The banner's contents are texts, one per kind, in the order of Type.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace ww::engine {
class Animator;
class Text;
}  // namespace ww::engine

namespace ww::game {

class ComplimentScript : public engine::Component {
  public:
    enum class Type { Threehit, Fourhit, GoodJob, Great, Welldone, Excellent, Awesome };
    static constexpr int TYPE_COUNT = 7;
    static constexpr const char* IDLE_STATE = "Idle";
    static constexpr const char* SHOW_TRIGGER = "show";
    // With reduced motion: the same banner for the same time, faded in and out, never scaled.
    static constexpr const char* STILL_TRIGGER = "show_still";

    // Set by the template; `anim` defaults to the animator on this object.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Text> sRenderer;
    std::vector<std::string> sprites;  // by Type

    void ShowRandom();
    void Show(Type type);
    bool IsAvailable2Show() const;

    void Awake() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    void Play(const std::string& sprite);
};

}  // namespace ww::game
