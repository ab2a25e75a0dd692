// The real window: an X server of our own (Xvfb), the SDL backend on SDL's x11 driver, and
// real mouse and key events sent through the server with xdotool, as a player's would be.
// Skipped, with the reason, where no X server can be started.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/sdl/SdlBackend.h"

// POSIX leaves it to the program to declare this. Both spawns below pass it on, so a child sees
// the environment as it is at that moment, including the DISPLAY that ScopedDisplay has set.
extern char** environ;

namespace ww::engine::sdl {
namespace {

// Tries each PATH entry in turn, with a fixed list when PATH is unset. For "/usr/bin:/bin" the
// first pass covers offsets 0 to 8 and the second 9 to 13; start then becomes 14, past the length
// of 13, and the loop ends.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// The result points into the strings of `args`, so the caller must keep that vector alive and
// unchanged until the spawn call has returned.
std::vector<char*> Argv(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    // The exec family finds the end of the argument list by this null pointer.
    argv.push_back(nullptr);
    return argv;
}

// Runs a program to its end (at most a few seconds) and returns its exit status and output.
int Xdotool(std::vector<std::string> args, std::string* output = nullptr) {
    // The child writes its standard output into fds[1] and this process reads it from fds[0]. Its
    // error output is discarded, so a failure shows only in the returned status.
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = -1;
    auto argv = Argv(args);
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent's copy of the write end has to be closed right after this. While it stayed open,
    // the read loop would not see end of file when the child exits, and would run on to the
    // deadline.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return -1;
    }
    std::string out;
    pollfd p{fds[0], POLLIN, 0};
    // One deadline covers both reading the output and waiting for the exit, so a call cannot take
    // five seconds for each.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline && ::poll(&p, 1, 100) >= 0) {
        // After 100 quiet milliseconds poll returns 0 with no event set, and this goes back to the
        // deadline check. POLLHUP counts as readable because the read that follows then returns
        // any remaining bytes or end of file.
        if (!(p.revents & (POLLIN | POLLHUP))) continue;
        char buf[256];
        ssize_t n = ::read(fds[0], buf, sizeof(buf));
        if (n <= 0) break;
        out.append(buf, std::size_t(n));
    }
    ::close(fds[0]);
    int status = 0;
    // End of output does not mean the child is gone, so it is polled without blocking until it can
    // be reaped. One still running after the deadline is killed and then reaped, so that no zombie
    // is left.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);  // it outlived its deadline
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (output) *output = out;
    // A child ended by a signal has no exit status and gives -1, the same value as a failed pipe,
    // a failed spawn or a timeout. Callers therefore need only compare with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An Xvfb server on a display it picks itself; stopped (by its pid) when this goes.
class XServer {
  public:
    // Returns a server that has already announced its display, or nullopt with the reason in
    // `whyNot`, which the tests print when they skip. On success `whyNot` is left untouched.
    static std::optional<XServer> Start(std::string& whyNot) {
        if (!OnPath("Xvfb")) {
            whyNot = "Xvfb is not installed (scripts/install-deps installs the xvfb package)";
            return std::nullopt;
        }
        int fds[2];
        if (::pipe(fds) != 0) {
            whyNot = "no pipe for Xvfb";
            return std::nullopt;
        }
        // The descriptor number is passed as text and stays valid in the child because pipe() does
        // not mark its ends close-on-exec. With -noreset the server does not reset when its last
        // client leaves, which happens between the backends of the renderer test.
        std::vector<std::string> args = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                         "-screen",   "0",          "1024x1280x24",
                                         "-nolisten", "tcp",        "-noreset"};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        pid_t pid = -1;
        auto argv = Argv(args);
        int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (spawned != 0) {
            ::close(fds[0]);
            whyNot = "Xvfb could not be started";
            return std::nullopt;
        }
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (number.find('\n') == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            if (::poll(&p, 1, 100) <= 0) continue;
            char c;
            // One byte at a time, so reading stops exactly at the newline. End of file here means
            // Xvfb exited early, which ends the wait before the deadline.
            if (::read(fds[0], &c, 1) != 1) break;
            number += c;
        }
        ::close(fds[0]);
        // Digits without the closing newline could be a number cut short, so they count as
        // failure. The child is stopped and reaped here because no XServer exists yet to do it.
        if (number.find('\n') == std::string::npos) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
            whyNot = "Xvfb started but offered no display";
            return std::nullopt;
        }
        // Clients want the number behind a colon: "99\n" becomes ":99".
        return XServer(pid, ":" + number.substr(0, number.find('\n')));
    }
    // Ownership of the process moves with the pid. Without the reset to -1, the temporary that
    // Start returns from would stop the server as it is destroyed.
    XServer(XServer&& other) noexcept : pid_(other.pid_), display_(std::move(other.display_)) {
        other.pid_ = -1;
    }
    XServer& operator=(XServer&&) = delete;
    ~XServer() {
        // A moved-from object owns no process. The check also matters because kill() with -1
        // signals every process it may reach, and with 0 the caller's whole process group.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    const std::string& display() const { return display_; }

  private:
    XServer(pid_t pid, std::string display) : pid_(pid), display_(std::move(display)) {}
    pid_t pid_;
    std::string display_;
};

// Points DISPLAY at the test's server for this whole process, which covers both SDL and the
// xdotool children, and puts the former state back at the end of the scope.
class ScopedDisplay {
  public:
    explicit ScopedDisplay(const std::string& display) {
        // Copied into a string because the setenv that follows may invalidate the pointer from
        // getenv.
        if (const char* old = std::getenv("DISPLAY")) old_ = old;
        ::setenv("DISPLAY", display.c_str(), 1);
    }
    ~ScopedDisplay() {
        if (old_)
            ::setenv("DISPLAY", old_->c_str(), 1);
        else
            ::unsetenv("DISPLAY");
    }
    ScopedDisplay(const ScopedDisplay&) = delete;
    ScopedDisplay& operator=(const ScopedDisplay&) = delete;

  private:
    // Empty means DISPLAY was not set at all, in which case the destructor removes it instead of
    // setting an empty value.
    std::optional<std::string> old_;
};

// Collects what arrives over several PollUntil calls. The positions keep the latest press and
// release, while keys pile up in order and the two flags stay set once seen.
struct Seen {
    std::optional<Vec2> pressed, released;
    std::vector<KeyEvent> keys;
    bool pause = false, resume = false;
};

// Polls the backend frame by frame until `done` or the time is up.
template <class Done>
void PollUntil(SdlBackend& backend, Input& input, Seen& seen, Done&& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(3)) {
    // Running out of time is not reported, so callers must check the awaited condition themselves.
    // `done` is tested before the first poll; if it already holds, nothing is polled.
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        AppEvents events;
        backend.PollEvents(input, events);
        input.BeginFrame();
        if (input.pointer().pressedThisFrame) seen.pressed = input.pointer().position;
        if (input.pointer().releasedThisFrame) seen.released = input.pointer().position;
        for (const KeyEvent& k : input.keys())
            seen.keys.push_back(k);
        // `events` is new on each pass, so a flag raised in one frame has to be carried over here
        // or it would be lost by the next.
        seen.pause = seen.pause || events.pause;
        seen.resume = seen.resume || events.resume;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(SdlWindow, SeesRealMouseAndKeyEventsThroughTheXServer) {
    std::string whyNot;
    std::optional<XServer> server = XServer::Start(whyNot);
    if (!server) GTEST_SKIP() << "no X server for the real-window test: " << whyNot;
    if (!OnPath("xdotool"))
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps installs it)";
    // Declared after the server and before the backend. Destruction runs in reverse, so the window
    // closes first, then DISPLAY is restored, and the server stops last.
    ScopedDisplay display(server->display());

    SdlBackendOptions options;
    options.videoDriver = "x11";
    options.audio = false;
    // The GL renderer here would be a software GL that the sanitizer build reports for
    // leaks it makes while unloading; the window, its events and its surface are the same.
    options.softwareRenderer = true;
    // The pid makes the title unique to this process, and the anchored pattern in the search below
    // then matches this window's name exactly.
    options.title = "ww-window-test-" + std::to_string(::getpid());
    auto backend = SdlBackend::Create(options);
    ASSERT_NE(backend, nullptr) << "SDL could not open a window on " << server->display();
    EXPECT_EQ(backend->videoDriver(), "x11");
    EXPECT_EQ(backend->rendererName(), "software");
    EXPECT_EQ(backend->windowSize(), (Vec2{540, 960}));

    Input input;
    Seen seen;
    // The condition is never true, so this simply runs frames for 100 ms, handling the window's
    // first events before xdotool looks for it.
    PollUntil(
        *backend, input, seen, [] { return false; }, std::chrono::milliseconds(100));
    std::string id;
    ASSERT_EQ(Xdotool({"xdotool", "search", "--sync", "--name", "^" + options.title + "$"}, &id),
              0);
    // The search prints one window id per line; the first is kept, without its newline, for use as
    // an argument.
    id = id.substr(0, id.find('\n'));
    ASSERT_FALSE(id.empty());
    ASSERT_EQ(Xdotool({"xdotool", "windowfocus", "--sync", id}), 0);

    // One step at a time: within a frame the pointer reports where it ended up.
    ASSERT_EQ(Xdotool({"xdotool", "mousemove", "--window", id, "120", "300", "mousedown", "1"}), 0);
    PollUntil(*backend, input, seen, [&] { return seen.pressed.has_value(); });
    ASSERT_EQ(Xdotool({"xdotool", "mousemove", "--window", id, "200", "350"}), 0);
    // The move must be seen before the button is let go, so that the release is reported at the
    // new position and not at the press.
    PollUntil(*backend, input, seen, [&] { return input.pointer().position == Vec2{200, 350}; });
    EXPECT_TRUE(input.pointer().held);
    ASSERT_EQ(Xdotool({"xdotool", "mouseup", "1"}), 0);
    ASSERT_EQ(Xdotool({"xdotool", "key", "--window", id, "Escape", "a", "Return", "BackSpace"}), 0);
    // Waits for at least four keys, while the assertion below demands exactly four, so a key
    // reported twice fails the test.
    PollUntil(*backend, input, seen, [&] { return seen.released && seen.keys.size() >= 4; });

    ASSERT_TRUE(seen.pressed) << "no press arrived";
    EXPECT_NEAR(seen.pressed->x, 120, 1);
    EXPECT_NEAR(seen.pressed->y, 300, 1);
    ASSERT_TRUE(seen.released) << "no release arrived";
    EXPECT_NEAR(seen.released->x, 200, 1);
    EXPECT_NEAR(seen.released->y, 350, 1);
    ASSERT_EQ(seen.keys.size(), 4u);
    EXPECT_EQ(seen.keys[0].code, KeyCode::Back);
    EXPECT_EQ(seen.keys[1].code, KeyCode::Letter);
    EXPECT_EQ(seen.keys[1].letter, 'A');
    EXPECT_EQ(seen.keys[2].code, KeyCode::Enter);
    EXPECT_EQ(seen.keys[3].code, KeyCode::Backspace);

    // Hiding the window takes the focus away (pause); showing and focusing it resumes.
    ASSERT_EQ(Xdotool({"xdotool", "windowunmap", "--sync", id}), 0);
    PollUntil(*backend, input, seen, [&] { return seen.pause; });
    EXPECT_TRUE(seen.pause);
    ASSERT_EQ(Xdotool({"xdotool", "windowmap", "--sync", id}), 0);
    Xdotool({"xdotool", "windowfocus", "--sync", id});
    PollUntil(*backend, input, seen, [&] { return seen.resume; });
    EXPECT_TRUE(seen.resume);

    // And the window draws: what a screenshot reads back is the frame.
    DrawList frame;
    frame.clearColor = {0, 0, 0, 1};
    DrawCommand disc;
    disc.shape.kind = ShapeKind::Circle;
    disc.pivotPosition = {540, 960};
    disc.size = {600, 600};
    disc.color = {0, 1, 0, 1};
    frame.commands.push_back(disc);
    backend->Render(frame);
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(backend->CaptureFrame(pixels, w, h));
    // In a 540x960 capture this is index 480 * 540 + 270 = 259470, the disc's centre. The mask
    // drops the top byte, leaving the colour alone.
    EXPECT_EQ(pixels[std::size_t(h / 2) * std::size_t(w) + std::size_t(w / 2)] & 0xffffff,
              0x00ff00u);
    // The top-left corner lies about 1100 canvas units from the centre, far outside the disc's
    // radius of 300, so it shows the clear colour.
    EXPECT_EQ(pixels[0] & 0xffffff, 0u);
}

// A virtual X server has no GPU: its GL is Mesa's CPU rasteriser (or none), so the game
// draws with the software renderer unless GL is chosen, and its first video line says why.
TEST(SdlWindow, WithoutAGpuDrawsWithTheSoftwareRendererUnlessGlIsChosen) {
    std::string whyNot;
    std::optional<XServer> server = XServer::Start(whyNot);
    if (!server) GTEST_SKIP() << "no X server for the real-window test: " << whyNot;
    ScopedDisplay display(server->display());
    struct Case {
        RendererChoice choice;
        std::string renderer;  // empty: any GPU renderer SDL has
    };
    for (const Case& c : std::vector<Case>{{RendererChoice::Auto, "software"},
                                           {RendererChoice::Software, "software"},
                                           {RendererChoice::Gl, ""}}) {
        SCOPED_TRACE(RendererChoiceName(c.choice));
        SdlBackendOptions options;
        options.videoDriver = "x11";
        options.audio = false;
        options.renderer = c.choice;
        options.rendererChosenBy = "the test";
        // Must exist before Create, since the line examined below is logged while the backend
        // opens.
        LogCapture log;
        auto backend = SdlBackend::Create(options);
        ASSERT_NE(backend, nullptr) << "SDL could not open a window on " << server->display();
        std::string video;
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        // The first such line is kept.
        for (const auto& line : log.lines())
            if (line.text.rfind("Video:", 0) == 0 && video.empty()) video = line.text;
        if (c.renderer.empty()) {
            // A machine without Mesa's GL has no GPU renderer to choose: software it is.
            if (backend->rendererName() == "software")
                EXPECT_NE(video.find("no GPU renderer"), std::string::npos) << video;
            else
                EXPECT_NE(video.find("chosen by the test"), std::string::npos) << video;
            continue;
        }
        EXPECT_EQ(backend->rendererName(), c.renderer);
        EXPECT_EQ(video.rfind("Video: software renderer (", 0), 0u) << video;
        // Only the automatic choice has to explain itself by the missing GPU; for an explicit
        // software choice the renderer and the start of the line are enough.
        if (c.choice == RendererChoice::Auto) {
            EXPECT_TRUE(video.find("rasterises on the CPU") != std::string::npos ||
                        video.find("no GPU renderer") != std::string::npos)
                << video;
        }
    }
}

}  // namespace
}  // namespace ww::engine::sdl
