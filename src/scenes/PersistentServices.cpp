/*
 * Builds the objects that stay alive across scene changes: music, sound effects, the away card,
 * the toast bubble, the screen fader, the keyboard focus frame and, when asked for, the
 * development aids. PersistentServicesTemplate creates nothing itself; it returns a function that
 * fills a root object when it is run. The helpers mostly get one child of that root, add its
 * graphics and sound channels, and hand the framework component the clips, objects or callbacks it
 * works with. Changing game state, such as the world in play, is read through callbacks at the
 * time of use rather than copied here.
 */
#include "scenes/PersistentServices.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/AccessController.h"
#include "framework/DevelopmentOnly.h"
#include "framework/JobWorker.h"
#include "framework/KeepAcrossScenes.h"
#include "framework/KeyboardFocus.h"
#include "framework/Music.h"
#include "framework/SaveNotice.h"
#include "framework/ScreenFader.h"
#include "framework/Sound.h"
#include "framework/Toast.h"
#include "game/board/ConstScript.h"
#include "game/board/GameStateScript.h"
#include "game/board/UtilsScript.h"
#include "game/notifications/NotificationControllerScript.h"
#include "game/rewards/CurrencyController.h"
#include "scenes/Builder.h"
#include "scenes/dialogs/AwayCardTemplate.h"
#include "scenes/theme/MusicComposer.h"
#include "scenes/theme/Theme.h"

namespace ww::scenes {

using namespace ww::engine;
namespace color = theme::color;
namespace size = theme::size;
namespace clip = theme::clip;

namespace {

constexpr float TOAST_Y = -560;
constexpr float TOAST_SECONDS = 0.3f;

// Opacity runs in a straight line over `length` seconds. The calls with length 0 and both ends 0
// make resting states that keep their object invisible between fades.
AnimationClip Fade(std::string name, float length, float from, float to) {
    AnimationClip c;
    c.name = std::move(name);
    c.length = length;
    c.tracks.push_back({"", AnimatedProperty::Opacity, AnimationCurve::Line(from, to, length)});
    return c;
}

// A black sheet over everything that catches every touch while it is switched on.
void BuildFader(Ui fader) {
    fader.FullScreen().Layer(FADER_LAYER);
    // The sheet starts disabled, so a new fader neither darkens the scene nor takes its touches.
    fader.Fill(Color{0, 0, 0, 1}).enabled = false;
    // The clips take their length from ScreenFader's own constant, so the animation and the
    // component cannot drift apart in time.
    float d = framework::ScreenFader::DURATION;
    // The out state has no exit transition, so the sheet stays black until the fade-in trigger
    // arrives, which leaves room to change scenes unseen. Only the in state moves on by itself, to
    // Clear. Both triggers work from "*", so a fade can start whatever state the Animator is in.
    fader.Add<Animator>()
        .AddState("ScreenFader_Clear", Fade("ScreenFader_Clear", 0, 0, 0))
        .AddState(framework::ScreenFader::OUT_STATE, Fade("ScreenFader_Out", d, 0, 1))
        .AddState("ScreenFader_In", Fade("ScreenFader_In", d, 1, 0))
        .AddTriggerTransition("*", framework::ScreenFader::FADE_OUT_TRIGGER,
                              framework::ScreenFader::OUT_STATE)
        .AddTriggerTransition("*", framework::ScreenFader::FADE_IN_TRIGGER, "ScreenFader_In")
        .AddExitTransition("ScreenFader_In", "ScreenFader_Clear");
    fader.Add<framework::ScreenFader>();
}

void BuildMusic(Ui music) {
    auto& channel = music.Add<AudioSource>();
    channel.loop = true;
    auto& player = music.Add<framework::Music>();
    // By Music::Type: None, Menu, Main_0, Main_1, Main_2.
    player.musicClips = {"", std::string(clip::MUSIC_MENU), std::string(clip::MUSIC_GAME),
                         std::string(clip::MUSIC_GAME), std::string(clip::MUSIC_GAME)};
    // Play music belongs to the world in play; the daily puzzle goes round the pieces by day.
    player.playClip = [] {
        // A set daily day wins over currentWorld. The remainder picks one of ten pieces: day 23
        // gives 23 % 10 = 3, the piece of world 3, and day 30 starts again at world 0.
        if (auto day = game::GameStateScript::dailyDay)
            return std::string(theme::PlayPieceForWorld(int(*day % 10)));
        // Both values are read on each call and nothing is captured, so the choice follows the
        // player into another world without rebuilding the services.
        return std::string(theme::PlayPieceForWorld(game::GameStateScript::currentWorld));
    };
}

// Both clip lists are found by position, so their order has to match the enums of Sound; a clip
// inserted in the middle shifts the sounds after it.
void BuildSound(Ui sound) {
    sound.Add<AudioSource>();
    auto& effects = sound.Add<framework::Sound>();
    effects.buttonClips = {std::string(clip::CLICK)};  // Default
    // By Sound::Others.
    effects.otherClips = {std::string(clip::ANSWER),  std::string(clip::WIN),
                          std::string(clip::FANFARE), std::string(clip::SHUFFLE),
                          std::string(clip::HINT),    std::string(clip::AGAIN),
                          std::string(clip::LOCKED),  std::string(clip::CLAIM)};
}

// A dark bubble low on the screen; it fades in and out on the Animator's "show".
void BuildToast(Ui toast) {
    toast.Layer(TOAST_LAYER);
    // The bubble is only a message, so taps go through it to the buttons beneath.
    toast.Add<CanvasGroup>().blocksRaycasts = false;
    // Hiding is reachable from ToastShow alone. From "*" it would also fire in the hidden state
    // while "show" is false, and the bubble would flash up at opacity 1 before fading.
    toast.Add<Animator>()
        .AddState("ToastHidden", Fade("ToastHidden", 0, 0, 0))
        .AddState("ToastShow", Fade("ToastShow", TOAST_SECONDS, 0, 1))
        .AddState("ToastHide", Fade("ToastHide", TOAST_SECONDS, 1, 0))
        .AddBoolTransition("*", "show", true, "ToastShow")
        .AddBoolTransition("ToastShow", "show", false, "ToastHide");
    Ui background = toast.Child("Background").At(0, TOAST_Y).Size(600, 100);
    background.Fill(color::TOAST, ShapeKind::RoundedRect, size::BUTTON_RADIUS);
    Ui message = background.Child("Message");
    auto& label = message.Label("", size::BODY_FONT, color::TOAST_TEXT);
    label.weight = FontWeight::Regular;
    label.followsLetterScale = true;
    auto& component = toast.Add<framework::Toast>();
    component.maxTextWidth = size::TOAST_MAX_TEXT_WIDTH;
    component.backgroundTransform = background.object();
    component.messageTransform = message.object();
}

// The keyboard focus frame, above everything but the fader; hidden until a focus key.
void BuildKeyboardFocus(Ui focus) {
    focus.Layer(FOCUS_LAYER);
    auto& component = focus.Add<framework::KeyboardFocus>();
    Ui ring = focus.Child("FocusRing").Active(false);
    auto& outer = ring.Fill(color::FOCUS_RING, ShapeKind::Frame, size::FOCUS_RING_RADIUS);
    outer.shape.thickness = size::FOCUS_RING_WIDTH;
    outer.raycastTarget = false;
    Ui inner = ring.Child("Inner");
    // The inner line's corner radius is the outer one less the ring's width, so the two curves
    // share a centre and the lines stay evenly spaced around the corners.
    auto& line = inner.Fill(color::FOCUS_RING_INNER, ShapeKind::Frame,
                            size::FOCUS_RING_RADIUS - size::FOCUS_RING_WIDTH);
    line.shape.thickness = size::FOCUS_RING_INNER_WIDTH;
    line.raycastTarget = false;
    component.ring = ring.object();
    component.inner = inner.object();
    component.innerInset = size::FOCUS_RING_WIDTH;
}

void BuildDevelopmentOnly(Ui root, const SceneSettings& settings) {
    auto& dev = root.Add<framework::DevelopmentOnly>();
    // The flag keeps a requested balance of 0 apart from no request: devRuby = 0 gives setRuby
    // true and ruby 0, while an empty devRuby gives false and an unused 0.
    dev.setRuby = settings.devRuby.has_value();
    dev.ruby = settings.devRuby.value_or(0);
    dev.unlockAllLevels = settings.devUnlockAll;
    dev.clearAllPrefs = settings.devClearPrefs;
    // The game's functions are passed in as callbacks, so the framework component needs no
    // knowledge of the game's classes.
    dev.setBalance = [](int balance) { game::CurrencyController::SetBalance(balance); };
    dev.levels = {
        game::UtilsScript::NUM_WORLD, game::ConstScript::NUM_SUBWORLD,
        [](int world, int subWorld) { return game::UtilsScript::GetNumLevels(world, subWorld); }};
}

}  // namespace

Template PersistentServicesTemplate(const SceneSettings& settings) {
    // The settings are captured by value because the template may run after the caller's reference
    // has gone.
    return [settings](GameObject& root) {
        Ui services(root);
        services.Add<framework::KeepAcrossScenes>();
        services.Add<framework::JobWorker>();
        // One scheduler for the whole run: its return step at start happens once per launch.
        services.Add<game::NotificationControllerScript>();
        services.Add<framework::AccessController>().highContrast =
            theme::PaletteMap(theme::HighContrastPalette());
        BuildMusic(services.Child("Music"));
        BuildSound(services.Child("Sound"));
        dialogs::BuildAwayCard(services.Child("AwayCard").object());
        BuildToast(Ui::MakeCanvas(services.Child("Toast").object()));
        services.Add<framework::SaveNotice>();
        BuildFader(Ui::MakeCanvas(services.Child("ScreenFader").object()));
        BuildKeyboardFocus(Ui::MakeCanvas(services.Child("KeyboardFocus").object()));
        // In a normal run the DevelopmentOnly object does not exist at all, rather than being
        // present but idle.
        if (settings.development())
            BuildDevelopmentOnly(services.Child("DevelopmentOnly"), settings);
    };
}

}  // namespace ww::scenes
