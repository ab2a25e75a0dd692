// The fade between scenes, on the persistent services object. FadeOut fires "fade_out" and
// switches on a full-screen image on the top sorting layer, which blocks every touch until
// the next fade-in has ended; GotoScene fades out for DURATION seconds, then loads the
// scene; once any scene has loaded while the screen is faded out (the Animator in
// "ScreenFader_Out"), it fades back in ("fade_in") and switches the image off DURATION
// seconds later. A second GotoScene during a fade-out only changes the scene it leads to,
// so a scene is never loaded twice for one fade.
#pragma once

#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"

namespace ww::framework {

class ScreenFader : public engine::Component {
  public:
    static ScreenFader* instance;
    static constexpr float DURATION = 0.2f;
    static constexpr const char* FADE_OUT_TRIGGER = "fade_out";
    static constexpr const char* FADE_IN_TRIGGER = "fade_in";
    static constexpr const char* OUT_STATE = "ScreenFader_Out";

    engine::Ref<engine::Animator> anim;  // the Animator on this object when not set
    engine::Ref<engine::Image> image;    // the Image on this object when not set

    void FadeOut(std::function<void()> onComplete = {});
    void FadeIn(std::function<void()> onComplete = {});
    void GotoScene(int sceneIndex);
    // From the start of a fade-out until the end of the fade-in that follows it.
    bool IsBusy() const;

    void Awake() override;
    void OnDestroy() override;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    void OnSceneLoaded();
    void SetBlocking(bool on);

    std::optional<int> targetScene_;
    bool fadedOut_ = false;
    unsigned fadeGeneration_ = 0;
    engine::ListenerId sceneLoadedListener_ = 0;
};

}  // namespace ww::framework
