// The desktop's speech service against a real speech-dispatcher that the test starts on a
// socket of its own (so it never meets another player's daemon), with an output module that
// writes each sentence to a file and espeak-ng's speech to a WAV file: no sound device needed.
// Skipped, with the reason, where the daemon cannot start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "app/SpeechServices.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string ReadSpokenFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class F>
bool WaitFor(F&& done, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

class Daemon {
  public:
    Daemon() {
        std::random_device random;
        dir_ = fs::temp_directory_path() / ("wordwheel-speech-" + std::to_string(random()));
        fs::create_directories(dir_ / "conf" / "modules");
        fs::create_directories(dir_ / "run");
        fs::create_directories(dir_ / "home");
        // libao's null driver stands in for the sound card the module asks for.
        std::ofstream(dir_ / "home" / ".libao") << "default_driver=null\n";
        std::ofstream(dir_ / "conf" / "speechd.conf")
            << "AddModule \"file\" \"sd_generic\" \"file.conf\"\n"
               "DefaultModule file\nDefaultLanguage \"en\"\nAudioOutputMethod \"libao\"\n";
        std::ofstream(dir_ / "conf" / "modules" / "file.conf")
            << "GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> " << spoken().string()
            << "; espeak-ng -w " << (dir_ / "spoken.wav").string() << " \\'$DATA\\'\"\n"
            << "GenericLanguage \"en\" \"en\" \"utf-8\"\nAddVoice \"en\" \"MALE1\" \"en\"\n";

        pid_ = fork();
        if (pid_ == 0) {
            // Its chatter goes to a file of its own, not into the test's output.
            if (FILE* log = std::fopen((dir_ / "daemon.log").c_str(), "w")) {
                dup2(fileno(log), STDOUT_FILENO);
                dup2(fileno(log), STDERR_FILENO);
            }
            setenv("HOME", (dir_ / "home").c_str(), 1);
            setenv("XDG_RUNTIME_DIR", (dir_ / "run").c_str(), 1);
            const std::string conf = (dir_ / "conf").string(), sock = socket().string();
            // -t: it also ends by itself a while after its last client, should the test die.
            execlp("speech-dispatcher", "speech-dispatcher", "-s", "-t", "60", "-C", conf.c_str(),
                   "-S", sock.c_str(), "-l", "1", static_cast<char*>(nullptr));
            _exit(127);
        }
        started_ = pid_ > 0 &&
                   WaitFor(
                       [&] {
                           int status = 0;
                           if (waitpid(pid_, &status, WNOHANG) == pid_) {
                               pid_ = -1;
                               return true;  // it ended: no daemon
                           }
                           return fs::exists(socket());
                       },
                       5000ms) &&
                   pid_ > 0;
    }
    ~Daemon() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    bool started() const { return started_; }
    fs::path socket() const { return dir_ / "run" / "speechd.sock"; }
    fs::path spoken() const { return dir_ / "spoken.txt"; }
    fs::path wav() const { return dir_ / "spoken.wav"; }

  private:
    fs::path dir_;
    pid_t pid_ = -1;
    bool started_ = false;
};

TEST(SpeechDispatcher, TheWordsReachARealDaemon) {
#if !WW_HAVE_SPEECHD
    GTEST_SKIP() << "this build has no libspeechd";
#endif
    Daemon daemon;
    if (!daemon.started()) GTEST_SKIP() << "speech-dispatcher could not start here";
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + daemon.socket().string()).c_str(), 1);
    auto service = app::CreateSpeechDispatcher("wordwheel-test");
    service->Say("Letters: C, A, T", engine::SpeechImportance::Message);
    service->Say("CAT, line 1", engine::SpeechImportance::Message);
    EXPECT_TRUE(WaitFor(
        [&] { return ReadSpokenFile(daemon.spoken()).find("CAT, line 1") != std::string::npos; },
        10000ms))
        << "what reached the daemon: " << ReadSpokenFile(daemon.spoken());
    EXPECT_NE(ReadSpokenFile(daemon.spoken()).find("Letters: C, A, T"), std::string::npos);
    EXPECT_TRUE(WaitFor([&] { return !service->speaking(); }, 10000ms))
        << "the daemon's end of speech never came back";
    EXPECT_GT(fs::file_size(daemon.wav()), 44u) << "espeak-ng wrote no speech";
    service.reset();
    unsetenv("SPEECHD_ADDRESS");
}

}  // namespace
}  // namespace ww::test
