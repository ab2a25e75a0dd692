// The short celebration that finishing a sub-world, a world or the whole game earns, shown
// in the pause before the win dialog: a burst of confetti in the theme's colours, a title
// on a backing and a fanfare. With reduced motion it is the title fading in and out alone.
// It only shows: the completion was paid and stored before it starts.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace ww::game {

struct LevelCompletion;

class Celebration : public engine::Component {
  public:
    enum class Kind { None, SubWorld, World, Game };
    static constexpr float SECONDS = 2.4f;
    static constexpr float GAME_SECONDS = 6.f;  // the end of the whole game is worth more
    static constexpr int PIECES = 90;
    static constexpr float FADE_SECONDS = 0.35f;

    // Set in the scene.
    engine::Ref<engine::GameObject> banner;  // the title and its backing, hidden while idle
    engine::Ref<engine::Text> title;
    std::vector<engine::Color> colours;
    engine::Vec2 pieceSize{26, 14};
    float gravity = 1800;        // canvas px per second squared
    bool reducedMotion = false;  // also on while the player's reduced-motion setting is
    std::string worldDone;       // "{name} complete!" texts; {name} is replaced
    std::string subWorldDone;
    std::string gameDone;
    std::vector<std::string> worldNames;  // by world

    // What finishing `c` for the first time earns (None for a level within a sub-world or
    // a replay).
    static Kind For(const LevelCompletion& c);
    // Starts it; `name` names the sub-world or the world finished.
    void Play(Kind kind, const std::string& name);
    // Plays what finishing `c` earns; false when it earns nothing.
    bool PlayFor(const LevelCompletion& c, const std::string& subWorldName);
    bool playing() const { return elapsed_ < Duration() && kind_ != Kind::None; }
    float Duration() const { return DurationOf(kind_); }
    static float DurationOf(Kind kind) { return kind == Kind::Game ? GAME_SECONDS : SECONDS; }

    void Awake() override;
    void Update() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    struct Piece {
        engine::Ref<engine::GameObject> object;
        engine::Vec2 velocity;
        float spin = 0;
    };
    std::vector<Piece> pieces_;
    Kind kind_ = Kind::None;
    float elapsed_ = GAME_SECONDS;
    void Clear();
    void Throw(int count);  // confetti from the lower corners and the top
    bool Still() const;
};

const char* CelebrationKindName(Celebration::Kind kind);

}  // namespace ww::game
