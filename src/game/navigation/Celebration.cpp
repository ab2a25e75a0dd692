/*
 * Decides whether a completed level earns a celebration and runs it. PlayFor asks For which kind
 * it is and picks the name, then Play resets the clock, shows the banner and throws the first
 * confetti. From then on Update moves and fades everything by `elapsed_` until Duration is reached
 * and Clear removes it. `kind_` and `elapsed_` together tell whether a show is running.
 */
#include "game/navigation/Celebration.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/AccessOptions.h"
#include "framework/ReadAloud.h"
#include "framework/Sound.h"
#include "game/board/ConstScript.h"
#include "game/board/UtilsScript.h"
#include "game/navigation/LevelCompletion.h"

namespace ww::game {

namespace {

std::string Fill(std::string text, const std::string& name) {
    // The 6 is the length of "{name}". Only the first mark is replaced, and a text without one
    // stays as it is.
    if (auto at = text.find("{name}"); at != std::string::npos) text.replace(at, 6, name);
    return text;
}

}  // namespace

Celebration::Kind Celebration::For(const LevelCompletion& c) {
    if (!c.wasFurthest || !c.FinishedSubWorld()) return Kind::None;
    // Sub-worlds count from 0, so the last one is NUM_SUBWORLD - 1 and finishing it finishes the
    // world; the next line tests the last world in the same way.
    if (c.completed.subWorld + 1 < ConstScript::NUM_SUBWORLD) return Kind::SubWorld;
    return c.completed.world + 1 < UtilsScript::NUM_WORLD ? Kind::World : Kind::Game;
}

bool Celebration::PlayFor(const LevelCompletion& c, const std::string& subWorldName) {
    Kind kind = For(c);
    if (kind == Kind::None) return false;
    std::string name = subWorldName;
    // Only a finished world takes its name from the list; the other kinds, and a world outside the
    // list, keep the sub-world's name.
    if (const int world = c.completed.world;
        kind == Kind::World && world >= 0 && world < int(worldNames.size()))
        name = worldNames[size_t(world)];
    Play(kind, name);
    return true;
}

bool Celebration::Still() const {
    return reducedMotion || framework::AccessOptions::reducedMotion();
}

void Celebration::Awake() {
    if (auto* b = banner.get()) b->SetActive(false);
}

void Celebration::Play(Kind kind, const std::string& name) {
    if (kind == Kind::None) return;
    // Takes away what is left of a show still running, so its pieces do not mix with the new ones.
    Clear();
    kind_ = kind;
    elapsed_ = 0;
    if (auto* t = title.get())
        t->text = kind == Kind::Game    ? Fill(gameDone, name)
                  : kind == Kind::World ? Fill(worldDone, name)
                                        : Fill(subWorldDone, name);
    if (auto* b = banner.get()) b->SetActive(true);
    if (auto* t = title.get())
        framework::ReadAloud::Say(t->text, engine::SpeechImportance::Important);
    if (framework::Sound::instance)
        framework::Sound::instance->Play(framework::Sound::Others::Fanfare, 1.f);
    // The title, the speech and the fanfare have been started by now, so only the confetti is left
    // out. Throw picks from `colours` by a random index and must not run with an empty list.
    if (Still() || colours.empty()) return;

    // Whole-number arithmetic: 90 * 3 / 2 gives 135 pieces for a world or the game.
    Throw(kind == Kind::SubWorld ? PIECES : PIECES * 3 / 2);
}

void Celebration::Throw(int count) {
    // Two fountains from the lower corners of the screen and a shower from the top.
    auto& random = engine::Services::Get().random;
    const float width = engine().camera().VisibleCanvas().w;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& o = gameObject().CreateChild("Confetti");
        o.size = pieceSize;
        auto& image = o.AddComponent<engine::Image>();
        image.color = colours[size_t(random.Range(0, int(colours.size())))];
        image.raycastTarget = false;
        image.shape.kind = i % 3 == 0 ? engine::ShapeKind::Circle : engine::ShapeKind::Rect;
        if (i % 3 == 0) o.size = {pieceSize.y * 1.2f, pieceSize.y * 1.2f};
        Piece p;
        p.object = engine::Ref<engine::GameObject>(&o);
        // The pieces take turns: 0 starts at the lower left, 1 at the lower right and 2 at the
        // top, so 90 pieces make 30 for each source.
        const int source = i % 3;
        if (source == 2) {
            o.localPosition = {random.Range(-width / 2, width / 2), 1000, 0};
            p.velocity = {random.Range(-80.f, 80.f), random.Range(-500.f, -100.f)};
        } else {
            // `side` sets the corner and its opposite the throw, so pieces fly inwards: with a
            // width of 1000 the left ones start at x = -450 and move right at 250 to 900.
            float side = source == 0 ? -1.f : 1.f;
            o.localPosition = {side * width * 0.45f, -960, 0};
            p.velocity = {-side * random.Range(250.f, 900.f), random.Range(1700.f, 2600.f)};
        }
        o.localRotation = random.Range(0.f, 360.f);
        p.spin = random.Range(-540.f, 540.f);
        pieces_.push_back(p);
    }
}

void Celebration::Update() {
    const float seconds = Duration();
    if (kind_ == Kind::None || elapsed_ >= seconds) return;
    const float dt = engine().time().unscaledDeltaTime;
    elapsed_ += dt;
    // Both fades run from 0 to 1 and the smaller one sets the banner's alpha. In a show of 2.4 s,
    // fadeOut stays at 1 until 2.05 s and is 0.5 at 2.225 s.
    const float fadeOut = std::clamp((seconds - elapsed_) / FADE_SECONDS, 0.f, 1.f);
    const float fadeIn = std::clamp(elapsed_ / FADE_SECONDS, 0.f, 1.f);
    if (auto* b = banner.get()) {
        if (auto* group = b->GetComponent<engine::CanvasGroup>())
            group->alpha = std::min(fadeIn, fadeOut);
        // A gentle pop as it arrives, none with reduced motion.
        float pop = Still() ? 1.f : 0.8f + 0.2f * std::sin(fadeIn * engine::PI / 2);
        // The scale grows from 0.8 to 1 during the first 0.35 s and then stays, because fadeIn is
        // clamped at 1.
        b->localScale = {pop, pop, 1};
    }
    for (Piece& p : pieces_) {
        engine::GameObject* o = p.object.get();
        // The reference gives null once the object is gone, so such a piece is passed over.
        if (!o) continue;
        p.velocity.y -= gravity * dt;
        // The power of dt makes the loss independent of the frame rate: 35% of the speed is left
        // after a second, so 900 becomes 315.
        p.velocity.x *= std::pow(0.35f, dt);  // air slows the sideways throw
        o->localPosition.x += p.velocity.x * dt;
        o->localPosition.y += p.velocity.y * dt;
        o->localRotation += p.spin * dt;
        if (auto* image = o->GetComponent<engine::Image>()) image->color.a = fadeOut;
    }
    // The end of the game throws a second and a third burst.
    if (kind_ == Kind::Game && !Still() && !colours.empty()) {
        // A burst is thrown in the one frame that crosses its time: going from 1.99 to 2.01 throws
        // the burst at 2, and the frame after it no longer does.
        for (float burst : {2.f, 4.f})
            if (elapsed_ - dt < burst && elapsed_ >= burst) Throw(PIECES);
    }
    // Clear leaves `kind_` and `elapsed_` alone; playing() turns false because the time has run
    // out, and DescribeFields still names the last kind.
    if (elapsed_ >= seconds) Clear();
}

void Celebration::Clear() {
    // The objects are destroyed before the list is emptied, as the list is how they are found.
    for (Piece& p : pieces_)
        if (auto* o = p.object.get()) o->Destroy();
    pieces_.clear();
    if (auto* b = banner.get()) b->SetActive(false);
}

void Celebration::DescribeFields(nlohmann::json& out) const {
    out["kind"] = CelebrationKindName(kind_);
    out["playing"] = playing();
    out["pieces"] = pieces_.size();
}

const char* CelebrationKindName(Celebration::Kind kind) {
    switch (kind) {
        case Celebration::Kind::SubWorld:
            return "SubWorld";
        case Celebration::Kind::World:
            return "World";
        case Celebration::Kind::Game:
            return "Game";
        case Celebration::Kind::None:
            // Leaves the switch for the shared return, which also catches a value outside the
            // enum.
            break;
    }
    return "None";
}

}  // namespace ww::game
