// Input and application events as SDL delivers them, pushed into SDL's queue and read back
// through the backend's PollEvents: the translation a player's mouse, finger and keys go
// through. (The real-window test sends the same through an X server.)
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/SdlBackend.h"

namespace ww::engine::sdl {
namespace {

// One backend is made for the whole suite and shared by its tests, so whatever it remembers
// between polls, such as a pause, carries over from one test to the next; a test that puts a
// finger down lifts it again before it ends. The static helpers only queue an event with SDL:
// nothing reaches input_ until Poll or Frame runs.
class SdlInputTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SdlBackendOptions options;
        options.headless = true;
        options.audio = false;
        backend_ = SdlBackend::Create(options);
    }
    static void TearDownTestSuite() { backend_.reset(); }
    // A failed assertion here keeps the test body from running, so no test dereferences a null
    // backend. The order matters: unread events of the last test are dropped first, then the poll
    // runs, and input_ is replaced last because that poll may have written to it.
    void SetUp() override {
        ASSERT_NE(backend_, nullptr);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Poll();  // settle any pause state from an earlier test
        input_ = Input{};
    }

    AppEvents Poll() {
        AppEvents events;
        backend_->PollEvents(input_, events);
        return events;
    }
    // Polls and moves on to the next frame's input state.
    const Input& Frame() {
        // What was polled is read through the Input only after BeginFrame. The result refers to
        // input_ itself, so names like `down` and `held` in one test are the same object, and
        // checks on one frame must come before the next call.
        Poll();
        input_.BeginFrame();
        return input_;
    }

    // SDL_Event is a union, so the member filled in has to be the one that belongs to the type. A
    // motion carries no button, and `button` is ignored for it.
    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.which = which;
            e.button.button = button;
        }
        SDL_PushEvent(&e);
    }
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    // Only the key-down is sent, with no release after it, so a key must be listed for a single
    // frame: if it lingered, the next case in a loop would find two.
    static void Key(SDL_Keycode key, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }
    static void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    }

    // Reset in TearDownTestSuite, so the backend closes at the end of the suite and not during
    // static destruction.
    static inline std::unique_ptr<SdlBackend> backend_;
    Input input_;
};

TEST_F(SdlInputTest, MouseDrivesThePointerInWindowPixels) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    const Input& down = Frame();
    EXPECT_TRUE(down.pointer().pressedThisFrame);
    EXPECT_EQ(down.pointer().position, (Vec2{100, 200}));

    Mouse(SDL_MOUSEMOTION, 150, 260);
    const Input& held = Frame();
    EXPECT_TRUE(held.pointer().held);
    EXPECT_EQ(held.pointer().position, (Vec2{150, 260}));

    Mouse(SDL_MOUSEBUTTONUP, 160, 270);
    const Input& up = Frame();
    EXPECT_TRUE(up.pointer().releasedThisFrame);
    // On the frame of the release the pointer is no longer held, and its position is where the
    // button went up, not the last motion at (150, 260).
    EXPECT_FALSE(up.pointer().held);
    EXPECT_EQ(up.pointer().position, (Vec2{160, 270}));
}

TEST_F(SdlInputTest, OtherButtonsAndMouseEventsMadeFromTouchesAreIgnored) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT);
    // SDL can send a mouse event as well for a touch, marked with this id; taking both would count
    // one tap twice.
    Mouse(SDL_MOUSEBUTTONDOWN, 20, 20, SDL_TOUCH_MOUSEID);
    EXPECT_FALSE(Frame().pointer().pressedThisFrame);
    // This is a left button of an ordinary mouse, so only the missing press can keep the release
    // from being reported.
    Mouse(SDL_MOUSEBUTTONUP, 20, 20);  // a release without a press
    EXPECT_FALSE(Frame().pointer().releasedThisFrame);
}

TEST_F(SdlInputTest, FirstFingerIsThePrimaryPointerAndASecondOneIsIgnored) {
    // Finger positions are fractions of the window (540x960).
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f);
    const Input& down = Frame();
    EXPECT_TRUE(down.pointer().pressedThisFrame);
    // 0.5 * 540 = 270 and 0.25 * 960 = 240.
    EXPECT_EQ(down.pointer().position, (Vec2{270, 240}));

    Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f);
    Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f);
    Finger(SDL_FINGERMOTION, 1, 0.25f, 0.5f);
    // Queued last on purpose: if the mouse were heard, the frame would end at (5, 5) and not at
    // finger 1's 0.25 * 540 = 135, 0.5 * 960 = 480.
    Mouse(SDL_MOUSEMOTION, 5, 5);  // a mouse wandering while a finger is down
    const Input& moved = Frame();
    EXPECT_TRUE(moved.pointer().held);
    EXPECT_EQ(moved.pointer().position, (Vec2{135, 480}));

    Finger(SDL_FINGERUP, 2, 0.8f, 0.8f);
    EXPECT_TRUE(Frame().pointer().held) << "lifting the second finger changes nothing";
    Finger(SDL_FINGERUP, 1, 0.25f, 0.5f);
    EXPECT_TRUE(Frame().pointer().releasedThisFrame);

    // After that, a new first finger leads again.
    Finger(SDL_FINGERDOWN, 3, 0.1f, 0.1f);
    EXPECT_TRUE(Frame().pointer().pressedThisFrame);
    Finger(SDL_FINGERUP, 3, 0.1f, 0.1f);
    // The lift has to be polled here: SetUp flushes the queue, so left unread it would be dropped
    // and the shared backend would never hear that finger 3 went up.
    Frame();
}

TEST_F(SdlInputTest, KeysMapToTheEngineKeys) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        KeyCode code;
        // Upper case even though the key comes without shift; 0 for keys that are not letters.
        char letter;
        bool shift;
    };
    // Shift is reported with Tab, but in the last row it is used up in turning the slash into
    // Question, so that row expects false.
    for (const Case& c :
         std::vector<Case>{{SDLK_ESCAPE, KMOD_NONE, KeyCode::Back, 0, false},
                           {SDLK_AC_BACK, KMOD_NONE, KeyCode::Back, 0, false},
                           {SDLK_RETURN, KMOD_NONE, KeyCode::Enter, 0, false},
                           {SDLK_KP_ENTER, KMOD_NONE, KeyCode::Enter, 0, false},
                           {SDLK_BACKSPACE, KMOD_NONE, KeyCode::Backspace, 0, false},
                           {SDLK_a, KMOD_NONE, KeyCode::Letter, 'A', false},
                           {SDLK_z, KMOD_NONE, KeyCode::Letter, 'Z', false},
                           {SDLK_SPACE, KMOD_NONE, KeyCode::Space, 0, false},
                           {SDLK_TAB, KMOD_NONE, KeyCode::Tab, 0, false},
                           {SDLK_TAB, KMOD_LSHIFT, KeyCode::Tab, 0, true},
                           {SDLK_UP, KMOD_NONE, KeyCode::Up, 0, false},
                           {SDLK_DOWN, KMOD_NONE, KeyCode::Down, 0, false},
                           {SDLK_LEFT, KMOD_NONE, KeyCode::Left, 0, false},
                           {SDLK_RIGHT, KMOD_NONE, KeyCode::Right, 0, false},
                           {SDLK_QUESTION, KMOD_NONE, KeyCode::Question, 0, false},
                           {SDLK_SLASH, KMOD_RSHIFT, KeyCode::Question, 0, false}}) {
        SCOPED_TRACE(testing::Message() << SDL_GetKeyName(c.key) << " mod " << c.mod);
        Key(c.key, 0, c.mod);
        const Input& in = Frame();
        ASSERT_EQ(in.keys().size(), 1u);
        EXPECT_EQ(in.keys()[0].code, c.code);
        EXPECT_EQ(in.keys()[0].letter, c.letter);
        EXPECT_EQ(in.keys()[0].shift, c.shift);
        EXPECT_EQ(in.backKeyDown(), c.code == KeyCode::Back);
    }
    // Held keys repeat in SDL; a repeat is not a new press. Other keys mean nothing.
    Key(SDLK_ESCAPE, 1);
    Key(SDLK_F5);
    Key(SDLK_1);
    // Without shift the slash gives nothing, unlike the last case above.
    Key(SDLK_SLASH);
    EXPECT_TRUE(Frame().keys().empty());
}

TEST_F(SdlInputTest, WheelScrollsTowardsLaterItemsWhenTurnedTowardsTheUser) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // SDL counts turns towards the user as negative, so the sign flips: -2 becomes a scroll of 2.
    // Both the whole and the precise amount are set so that they agree.
    e.wheel.y = -2;
    e.wheel.preciseY = -2.f;
    SDL_PushEvent(&e);
    EXPECT_FLOAT_EQ(Frame().scroll(), 2.f);
}

TEST_F(SdlInputTest, FocusAndMinimisingPauseAndResumeOnce) {
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    // Two reasons to pause in one poll still make one pause.
    AppEvents lost = Poll();
    EXPECT_TRUE(lost.pause);
    EXPECT_FALSE(lost.resume);
    EXPECT_FALSE(Poll().pause) << "still paused: no second pause";

    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    AppEvents back = Poll();
    EXPECT_TRUE(back.resume);
    EXPECT_FALSE(back.pause);

    // Losing and regaining focus between two frames leaves the game as it was.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // A poll reports the net change since the last one; passing on each event would have set both
    // flags.
    AppEvents blip = Poll();
    EXPECT_FALSE(blip.pause);
    EXPECT_FALSE(blip.resume);
}

TEST_F(SdlInputTest, ClosingTheWindowQuits) {
    Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(Poll().quit);
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_TRUE(Poll().quit);
    // Poll starts from fresh AppEvents, so a quit is reported by the poll that read it and not
    // again.
    EXPECT_FALSE(Poll().quit);
}

TEST_F(SdlInputTest, ResizingTheWindowMovesPointerSpaceAndOutputWithIt) {
    SDL_Window* window = SDL_GetWindowFromID(1);
    // The test has no handle to the backend's window, so it tries the low ids SDL gives out and
    // stops at the first that names a window.
    for (Uint32 id = 1; !window && id < 16; ++id)
        window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 800, 600);
    // The backend takes in the new size while polling; after that a finger at (0.5, 0.5) lands on
    // (400, 300).
    Poll();
    EXPECT_EQ(backend_->windowSize(), (Vec2{800, 600}));
    EXPECT_EQ(backend_->outputSize(), (Vec2{800, 600}));
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    EXPECT_EQ(Frame().pointer().position, (Vec2{400, 300}));
    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Frame();
    // The size is put back because other tests on the shared backend work out their positions from
    // 540x960.
    SDL_SetWindowSize(window, 540, 960);
    Poll();
    EXPECT_EQ(backend_->windowSize(), (Vec2{540, 960}));
}

}  // namespace
}  // namespace ww::engine::sdl
