// Runs the real game binary once to its end with a given input, environment and file-size
// limit, for tests of how it starts and fails (no display, hostile limits).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ww::test {

struct RunOptions {
    std::vector<std::string> args;  // after the binary's path
    std::string input;              // written to stdin, which is then closed
    // Variables to set; a variable mapped to nullopt is removed.
    std::map<std::string, std::optional<std::string>> env;
    std::optional<long> fileSizeLimit;  // bytes (RLIMIT_FSIZE)
    int timeoutSeconds = 60;
    // SIGKILL this long after the input was written, as a crash or a power cut would.
    std::optional<int> killAfterMicroseconds;
};

struct RunResult {
    int exitStatus = -1;  // -1: killed by a signal (see signal) or timed out
    int signal = 0;
    std::string out, err;
};

RunResult RunGame(const RunOptions& options);

}  // namespace ww::test
