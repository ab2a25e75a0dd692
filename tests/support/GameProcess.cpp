/*
 * Starts a child process with its stdin and stdout on pipes and exchanges newline-ended text with
 * it. Send writes one line and blocks until a whole line comes back, keeping surplus bytes in
 * buffer_ for the next call. Finish closes the pipes and reaps the child; Kill and the destructor
 * use it after SIGKILL. A pid_ or descriptor of -1 means there is nothing left to wait for or
 * close.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

namespace ww::test {

namespace fs = std::filesystem;

nlohmann::json ComponentOf(const nlohmann::json& state, const std::string& type) {
    for (auto& o : state["tree"])
        if (o["components"].contains(type)) return o["components"][type];
    return nullptr;
}

GameProcess::GameProcess(std::vector<std::string> extraArgs, fs::path dataDir, fs::path binary,
                         fs::path workingDir) {
    if (dataDir.empty()) {
        std::random_device rd;
        dataDir = fs::temp_directory_path() / ("wordwheel-test-" + std::to_string(rd()));
        // Only a folder named here is deleted by the destructor; one passed in stays, so another
        // process can be started on the same data.
        ownsDataDir_ = true;
    }
    dataDir_ = dataDir;
    fs::create_directories(dataDir_);
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    if (binary.empty()) binary = WW_BINARY;
    std::vector<std::string> args{binary.string(),   "--headless",  "--automation", "--data-dir",
                                  dataDir_.string(), "--log-level", "error"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        // If the child kept this write end, it would never see end of input when Finish closes the
        // parent's.
        close(in[1]);
        close(out[0]);
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // No sound device: what the game plays is still reported (`sounds`), and a device
        // costs each process SDL's audio thread at start and a wait for it at quit.
        unsetenv("SDL_AUDIODRIVER");
        if (!workingDir.empty() && chdir(workingDir.c_str()) != 0) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
    // Writing to a game that has ended then fails, and Send returns null, instead of the signal
    // killing the test.
    signal(SIGPIPE, SIG_IGN);
}

GameProcess::~GameProcess() {
    if (pid_ > 0) {
        // Killed first because the wait in Finish has no time limit.
        kill(pid_, SIGKILL);
        Finish();
    }
    if (ownsDataDir_) {
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
}

nlohmann::json GameProcess::Send(const std::string& line) {
    if (toChild_ < 0) return nullptr;
    std::string data = line + "\n";
    if (write(toChild_, data.data(), data.size()) != ssize_t(data.size())) return nullptr;
    while (true) {
        // One read may bring more than a line: from "{}\n[1" this returns {} and keeps "[1" for
        // later.
        auto nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            std::string answer = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return nlohmann::json::parse(answer, nullptr, false);
        }
        pollfd pfd{fromChild_, POLLIN, 0};
        // The 60 seconds start anew with each wait, so they limit silence, not the whole answer.
        if (poll(&pfd, 1, 60000) <= 0) return nullptr;  // a hung game fails the test
        char chunk[65536];
        ssize_t n = read(fromChild_, chunk, sizeof chunk);
        if (n <= 0) return nullptr;
        buffer_.append(chunk, size_t(n));
    }
}

void GameProcess::Kill() {
    if (pid_ > 0) kill(pid_, SIGKILL);
    Finish();
}

int GameProcess::Finish() {
    if (toChild_ >= 0) close(toChild_);
    toChild_ = -1;
    if (fromChild_ >= 0) close(fromChild_);
    fromChild_ = -1;
    if (pid_ <= 0) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    // A second call skips the wait and returns -1, not the earlier status.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace ww::test
