// A gameplay-like scene for the extra-word tests on the null backend: a canvas with the word
// preview, the flying-text layer, the bonus button (end of the flight) with its two lights,
// the already-found message, the ruby balance tagged "RubyBalance", the template holder
// (letter and flying ruby) and a dialog manager whose ExtraWord dialog has a bar, a text,
// a claim point and a claim button. The selected level is reset between tests; time moves
// only when a test steps it.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/DialogController.h"
#include "framework/MonoUtilsScript.h"
#include "game/board/GameStateScript.h"
#include "game/rewards/CurrencyBallance.h"
#include "game/rewards/CurrencyController.h"
#include "game/rewards/ExtraProgressScript.h"
#include "game/rewards/ExtraWordDialogScript.h"
#include "game/rewards/ExtraWordScript.h"
#include "game/rewards/RubyFlyScript.h"
#include "game/wheel/TextPreviewScript.h"
#include "storage/Prefs.h"
#include "support/EngineFixture.h"

namespace ww::game::testkit {

using namespace ww::engine;

inline constexpr Vec3 BEGIN_PX{0, -300, 0};     // the preview, canvas px
inline constexpr Vec3 END_PX{-400, -500, 0};    // the bonus button
inline constexpr Vec3 BALANCE_PX{350, 850, 0};  // the ruby balance
inline constexpr Vec3 CLAIM_PX{0, -200, 0};     // the dialog's claim point
inline constexpr float BAR_WIDTH = 300;
inline constexpr Vec3 PREVIEW_LABEL_SCALE{1.5f, 1.5f, 1};

inline GameObject& CanvasChild(GameObject& parent, const std::string& name, Vec3 at = {}) {
    auto& o = parent.CreateChild(name);
    o.localPosition = at;
    return o;
}

inline void BuildTestRuby(GameObject& o) {
    o.AddComponent<Image>();
    o.AddComponent<RubyFlyScript>();
}

inline void BuildTestExtraWordDialog(GameObject& root) {
    root.localScale = {1 / CANVAS_PX_PER_UNIT, 1 / CANVAS_PX_PER_UNIT, 1};
    auto& dialog = root.AddComponent<ExtraWordDialogScript>();
    auto& bar = CanvasChild(root, "Bar");
    bar.size = {BAR_WIDTH, 20};
    bar.pivot = {0, 0.5f};
    dialog.extraProgress = &bar.AddComponent<ExtraProgressScript>();
    dialog.progressText = &CanvasChild(root, "Progress").AddComponent<Text>();
    dialog.claimButton = CanvasChild(root, "ButtonClaim");
    dialog.claimTr = CanvasChild(root, "ClaimPoint", CLAIM_PX);
}

class ExtraWordFixture : public test::EngineFixture {
  protected:
    ExtraWordFixture() { SelectLevel(0); }
    ~ExtraWordFixture() override {
        ResetEngine();
        SelectLevel(0);
    }

    static void SelectLevel(int level) {
        GameStateScript::currentWorld = 0;
        GameStateScript::currentSubWorld = 0;
        GameStateScript::currentLevel = level;
    }

    // Builds the scene and runs its first frame, so the counter has read its saved words.
    void BuildScene(bool withBalance = true) {
        LoadScene([withBalance](Scene& s) {
            auto& canvas = s.CreateObject("Canvas");
            canvas.localPosition = {0, 0, CANVAS_DEPTH};
            canvas.localScale = {1 / CANVAS_PX_PER_UNIT, 1 / CANVAS_PX_PER_UNIT, 1};
            canvas.size = {CANVAS_WIDTH, CANVAS_HEIGHT};

            auto& dialogs = canvas.AddComponent<framework::DialogController>();
            dialogs.baseDialogs[size_t(framework::DialogType::ExtraWord)] =
                BuildTestExtraWordDialog;

            auto& previewObject = CanvasChild(canvas, "Preview", BEGIN_PX);
            auto& textObject = CanvasChild(previewObject, "Text");
            textObject.localScale = PREVIEW_LABEL_SCALE;
            auto& preview = previewObject.AddComponent<TextPreviewScript>();
            preview.content = previewObject;
            preview.textRT = textObject;
            preview.text = &textObject.AddComponent<Text>();

            auto& fly = CanvasChild(canvas, "TextFly");
            auto& utils = canvas.AddComponent<framework::MonoUtilsScript>();
            utils.letter = [](GameObject& o) { o.AddComponent<Text>(); };
            utils.rubyFly = BuildTestRuby;
            utils.textFlyTransform = fly;

            auto& button = CanvasChild(canvas, "ButtonExtraWord", END_PX);
            auto& light = CanvasChild(button, "Light");
            light.SetActive(false);
            auto& openLight = CanvasChild(button, "OpenLight");
            auto& message = CanvasChild(canvas, "ExistMessage", {0, 100, 0});
            message.AddComponent<CanvasGroup>();

            if (withBalance) {
                auto& balance = CanvasChild(canvas, "RubyBalance", BALANCE_PX);
                balance.tag = "RubyBalance";
                balance.AddComponent<Text>();
                balance.AddComponent<CurrencyBallance>();
            }

            auto& counter = CanvasChild(canvas, "ExtraWord").AddComponent<ExtraWordScript>();
            counter.beginPoint = previewObject;
            counter.endPoint = button;
            counter.lightEffect = light;
            counter.lightOpenEffect = openLight;
            counter.existMessage = message;
        });
        counter = ExtraWordScript::instance;
        fly = engine().Find("TextFly");
        Frames(1);
    }

    ExtraWordDialogScript& OpenDialog() {
        auto* dialog = framework::DialogController::instance->ShowDialog(
            framework::DialogType::ExtraWord, framework::DialogShow::REPLACE_CURRENT);
        EXPECT_NE(dialog, nullptr);
        Frames(1);  // its start hook loads the bar
        return *static_cast<ExtraWordDialogScript*>(dialog);
    }

    static void SetCounters(int progress, int target, int total) {
        storage::Prefs::extraProgress(progress);
        storage::Prefs::extraTarget(target);
        storage::Prefs::totalExtraAdded(total);
    }

    // Labels in flight or fading under the flying-text layer.
    std::vector<Text*> FlyingWords() {
        std::vector<Text*> out;
        for (auto& child : fly->children())
            if (!child->IsDestroying())
                if (auto* label = child->GetComponent<Text>()) out.push_back(label);
        return out;
    }
    std::vector<GameObject*> Rubies() { return engine().FindAll("RubyFly"); }
    GameObject& Light() { return *counter->lightEffect; }
    GameObject& OpenLight() { return *counter->lightOpenEffect; }
    GameObject& Message() { return *counter->existMessage; }
    float MessageAlpha() { return Message().GetComponent<CanvasGroup>()->alpha; }

    ExtraWordScript* counter = nullptr;
    GameObject* fly = nullptr;
};

}  // namespace ww::game::testkit
