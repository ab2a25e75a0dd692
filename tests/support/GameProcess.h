// Runs the real game binary with --headless --automation in a fresh data folder and talks
// the automation protocol to it, line by line, as outside testers do.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ww::test {

// The fields of the first object in a "state" answer that has a component of `type`, or null.
nlohmann::json ComponentOf(const nlohmann::json& state, const std::string& type);

class GameProcess {
  public:
    // Extra command-line arguments come after --headless --automation --data-dir.
    // `binary` (default: the build's game) runs in `workingDir` (default: the test's).
    explicit GameProcess(std::vector<std::string> extraArgs = {},
                         std::filesystem::path dataDir = {}, std::filesystem::path binary = {},
                         std::filesystem::path workingDir = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Sends one line and returns the parsed answer (a null json if the game did not answer).
    nlohmann::json Send(const std::string& line);
    nlohmann::json Send(const char* line) { return Send(std::string(line)); }
    nlohmann::json SendJson(const nlohmann::json& command) { return Send(command.dump()); }
    // Closes stdin and waits; returns the exit status (-1 if it did not exit normally).
    int Finish();
    // SIGKILL, as a crash or a power cut would end it, and waits for it.
    void Kill();
    const std::filesystem::path& dataDir() const { return dataDir_; }

  private:
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffer_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
};

}  // namespace ww::test
