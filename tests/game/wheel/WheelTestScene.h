// A gameplay screen cut down to word entry, on the null backend: a canvas root with the
// wheel's centre where the game puts it (scaled so the radius of 90 lands on 212 canvas px),
// the letter template, the configuration, the word preview, the drag input with its line,
// and a sound channel. Tests step frames and touch the screen in window pixels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Text.h"
#include "framework/ConfigController.h"
#include "framework/MonoUtilsScript.h"
#include "framework/Sound.h"
#include "game/board/GameLevelScript.h"
#include "game/board/GameStateScript.h"
#include "game/wheel/LineDrawerScript.h"
#include "game/wheel/PanScript.h"
#include "game/wheel/TextPreviewScript.h"
#include "support/EngineFixture.h"

namespace ww::game::testing {

using engine::Vec2;
using engine::Vec3;

inline constexpr float CENTRE_SCALE = 212.f / 90.f;
inline constexpr Vec3 CENTRE_CANVAS{0, -530, 0};  // canvas px from the screen's centre
inline constexpr int LETTER_FONT = 53;
inline const engine::Color DEFAULT_COLOR = engine::Color::Hex(0x3A4B6E);

inline std::shared_ptr<const GameLevelScript> Level(std::string word) {
    auto level = std::make_shared<GameLevelScript>();
    level->word = std::move(word);
    return level;
}

class WheelFixture : public test::EngineFixture {
  protected:
    ~WheelFixture() override {
        ResetEngine();
        GameStateScript::currentWorld = GameStateScript::currentSubWorld =
            GameStateScript::currentLevel = 0;
    }

    // Builds the scene for the level (world, subWorld, level) and runs its first frame;
    // extra() adds more to the scene's root.
    void Build(std::function<void(engine::GameObject& root)> extra = {}, bool rightToLeft = false) {
        LoadScene([this, extra, rightToLeft](engine::Scene& s) {
            auto& root = s.CreateObject("Canvas");
            root.localPosition = {0, 0, engine::CANVAS_DEPTH};
            root.localScale = {1 / engine::CANVAS_PX_PER_UNIT, 1 / engine::CANVAS_PX_PER_UNIT, 1};
            root.size = {engine::CANVAS_WIDTH, engine::CANVAS_HEIGHT};

            auto& config = root.AddComponent<framework::ConfigController>();
            config.config.fontSizeInDiskMainScene = LETTER_FONT;
            config.config.isWordRightToLeft = rightToLeft;
            root.AddComponent<framework::MonoUtilsScript>().letter = [](engine::GameObject& o) {
                o.AddComponent<engine::Text>().fontSize = 10;
            };
            auto& soundObject = root.CreateChild("Sound");
            soundObject.AddComponent<engine::AudioSource>();
            auto& sound = soundObject.AddComponent<framework::Sound>();
            sound.buttonClips = {"click"};
            sound.otherClips = {"match", "win", "fanfare", "shuffle"};

            previewScript = &BuildPreview(root.CreateChild("WordPreview"));

            auto& centre = root.CreateChild("CenterPoint");
            centre.localPosition = CENTRE_CANVAS;
            centre.localScale = {CENTRE_SCALE, CENTRE_SCALE, 1};
            centrePoint = &centre;

            auto& lineObject = root.CreateChild("Line");
            line = &lineObject.AddComponent<engine::LineRenderer>();
            drawerScript = &lineObject.AddComponent<LineDrawerScript>();
            drawerScript->textPreview = *previewScript;
            drawerScript->onWordFinished = [this](const std::string& w) { words.push_back(w); };

            auto& wheelObject = root.CreateChild("Wheel");
            panScript = &wheelObject.AddComponent<PanScript>();
            panScript->centerPoint = centre;
            panScript->textPreview = *previewScript;
            if (extra) extra(root);
        });
    }

    static TextPreviewScript& BuildPreview(engine::GameObject& o) {
        auto& content = o.CreateChild("Content");
        content.AddComponent<engine::CanvasGroup>();
        auto& background = content.CreateChild("Background");
        background.size = {130, 112};
        background.AddComponent<engine::Image>().color = DEFAULT_COLOR;
        auto& label = content.CreateChild("Text");
        auto& text = label.AddComponent<engine::Text>();
        text.fontSize = 76;
        content.SetActive(false);
        auto& preview = o.AddComponent<TextPreviewScript>();
        preview.content = content;
        preview.backgroundRT = background;
        preview.textRT = label;
        preview.text = &text;
        preview.answerColor = engine::Color::Hex(0x00FF00);
        preview.existColor = engine::Color::Hex(0xFFFF00);
        preview.wrongColor = engine::Color::Hex(0xFF0000);
        preview.validColor = engine::Color::Hex(0x0000FF);
        preview.defaultColor = DEFAULT_COLOR;
        return preview;
    }

    // Builds the scene and loads `word` as the level in play, as the gameplay controller does.
    void Open(const std::string& word, int world = 0, int subWorld = 0, int level = 0) {
        GameStateScript::currentWorld = world;
        GameStateScript::currentSubWorld = subWorld;
        GameStateScript::currentLevel = level;
        Build();
        panScript->Load(Level(word));
    }

    PanScript& pan() { return *panScript; }
    LineDrawerScript& drawer() { return *drawerScript; }
    TextPreviewScript& preview() { return *previewScript; }
    engine::GameObject& content() { return *previewScript->content; }

    // Window pixels of a world point, and of slot k.
    Vec2 Screen(Vec3 world) { return engine().camera().WorldToScreenPoint(world); }
    Vec2 SlotScreen(int k) { return Screen((*pan().letterPositions)[size_t(k)]); }
    // The window pixel that lies `units` world units right of slot k.
    Vec2 RightOfSlot(int k, float units) {
        return Screen((*pan().letterPositions)[size_t(k)] + Vec3{units, 0, 0});
    }

    // One pointer event, then one frame.
    void Down(Vec2 p) {
        engine().input().QueuePointerDown(p);
        Frames(1);
    }
    void Move(Vec2 p) {
        engine().input().QueuePointerMove(p);
        Frames(1);
    }
    void Up(Vec2 p) {
        engine().input().QueuePointerUp(p);
        Frames(1);
    }
    // Down on the first slot, over the others, and (unless `release` is false) up again.
    void DragSlots(const std::vector<int>& slots, bool release = true) {
        Down(SlotScreen(slots.front()));
        for (size_t i = 1; i < slots.size(); ++i)
            Move(SlotScreen(slots[i]));
        if (release) Up(SlotScreen(slots.back()));
    }

    PanScript* panScript = nullptr;
    LineDrawerScript* drawerScript = nullptr;
    TextPreviewScript* previewScript = nullptr;
    engine::LineRenderer* line = nullptr;
    engine::GameObject* centrePoint = nullptr;
    std::vector<std::string> words;  // every word the drag input finished
};

}  // namespace ww::game::testing
