/*
 * Runs a child process once and collects its stdout and stderr until both close or time is up. The
 * parent writes the input and closes stdin, kills the child after a delay if asked, then reads
 * both outputs in one poll loop, so the child cannot stall on one full pipe while the other is
 * read. Last, the child is reaped and its status split into exit status or signal.
 */
#include "support/RunGame.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace ww::test {

RunResult RunGame(const RunOptions& options) {
    RunResult result;
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return result;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            close(fd);
        // Environment and limits change after the fork, so the test's own process keeps its
        // settings.
        for (const auto& [name, value] : options.env) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        if (options.fileSizeLimit) {
            rlimit limit{rlim_t(*options.fileSizeLimit), rlim_t(*options.fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<std::string> args{WW_BINARY};
        args.insert(args.end(), options.args.begin(), options.args.end());
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    // While the parent held a write end, reading that pipe would never reach end of file.
    close(out[1]);
    close(err[1]);
    signal(SIGPIPE, SIG_IGN);
    if (!options.input.empty()) {
        ssize_t written = write(in[1], options.input.data(), options.input.size());
        (void)written;  // a game that ended early simply read less
    }
    close(in[1]);
    if (options.killAfterMicroseconds) {
        usleep(useconds_t(*options.killAfterMicroseconds));
        kill(pid, SIGKILL);
    }

    // Fixed once, so steady output cannot extend it: with 60 seconds allowed, output at 45 leaves
    // 15 for the next poll.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(fds, 2, int(left.count())) <= 0) break;
        for (int i = 0; i < 2; ++i) {
            // A hang-up must lead to a read too, as the read returning 0 is what closes the stream
            // and lowers open.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char chunk[65536];
            ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
            if (n <= 0) {
                close(fds[i].fd);
                // poll skips negative descriptors, so the other stream can go on alone.
                fds[i].fd = -1;
                --open;
                continue;
            }
            (i == 0 ? result.out : result.err).append(chunk, size_t(n));
        }
    }
    for (auto& p : fds)
        if (p.fd >= 0) close(p.fd);
    int status = 0;
    // Without this the wait below could block on a hung game; one killed here reports SIGKILL in
    // signal and keeps exitStatus at -1.
    if (open > 0) kill(pid, SIGKILL);  // timed out
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

}  // namespace ww::test
