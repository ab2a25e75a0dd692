// The promise to players: killing the game at any moment never loses a completed save and
// never damages the file. A child process writes a growing sequence through Prefs and the
// ruby balance, reporting each completed save on a pipe; the parent kills it with SIGKILL at
// random moments and checks what a fresh start finds.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Services.h"
#include "game/rewards/CurrencyController.h"
#include "storage/CSecurePrefs.h"
#include "storage/Prefs.h"
#include "storage/SqlitePreferenceStore.h"

namespace ww::game {
namespace {

namespace fs = std::filesystem;
using storage::CSecurePrefs;
using storage::Prefs;
using storage::SqlitePreferenceStore;

constexpr int KILLS = 50;
constexpr int WHEEL_LEVELS = 7;

std::vector<std::string> ProgressOf(int step) {
    return {std::string(std::size_t(step % 9 + 1), '1'), std::to_string(step)};
}
std::vector<std::int32_t> WheelOf(int step) {
    return {step, step + 1, step + 2};
}

// Continues the sequence from what the file holds; every step is one save. The time limit
// only matters if the parent never kills it.
[[noreturn]] void WriteUntilKilled(const fs::path& dir, int reportFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::Log::SetLevel(engine::LogLevel::Silent);
    engine::Services services;
    auto opened = SqlitePreferenceStore::Open(dir);
    SqlitePreferenceStore& store = *opened;
    services.SetPrefs(std::move(opened));
    Prefs::ForgetUnlockedPosition();
    int step = Prefs::totalExtraAdded();
    const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < stop) {
        ++step;
        Prefs::totalExtraAdded(step);
        Prefs::extraProgress(step % 5);
        Prefs::unlockedLevel(step);
        Prefs::levelProgress(ProgressOf(step));
        Prefs::SetPanWordIndexes(0, 0, step % WHEEL_LEVELS, WheelOf(step));
        CurrencyController::CreditBalance(
            1, RubyReason::Level);  // saves all of the above in one transaction
        if (store.PendingCount() != 0) _exit(2);
        if (write(reportFd, &step, sizeof step) != sizeof step) _exit(3);
    }
    _exit(0);
}

// Reads reports until `count` more arrived or a second has passed.
int ReadReports(int fd, int count, int last) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (int got = 0; got < count; ++got) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, int(left.count())) <= 0) break;
        int step;
        if (read(fd, &step, sizeof step) != sizeof step) break;
        last = step;
    }
    return last;
}

int DrainReports(int fd, int last) {
    int step;
    while (read(fd, &step, sizeof step) == sizeof step)
        last = step;
    return last;
}

class SavedStateCrashTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ww-crash-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // What a fresh start finds: the step of the last completed save, every key agreeing
    // with it, nothing damaged.
    int CheckStore(int reported, int previous) {
        engine::Services services;
        engine::LogCapture log;
        services.SetPrefs(SqlitePreferenceStore::Open(dir));
        Prefs::ForgetUnlockedPosition();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos);

        auto stored = CSecurePrefs::TryGetInt(Prefs::TOTAL_EXTRA_ADDED);
        EXPECT_TRUE(stored.ok());
        int step = stored.value_or(-1);
        // The save after the last report may have completed before the kill.
        EXPECT_GE(step, reported);
        EXPECT_LE(step, reported + 1);
        EXPECT_GE(step, previous);
        EXPECT_EQ(CurrencyController::TryGetBalance().value_or(-1),
                  CurrencyController::DEFAULT_CURRENCY + step);
        EXPECT_EQ(CSecurePrefs::TryGetInt(Prefs::EXTRA_PROGRESS).value_or(-1), step % 5);
        EXPECT_EQ(Prefs::unlockedLevel(), step);
        if (step > 0) {
            EXPECT_EQ(Prefs::levelProgress(), ProgressOf(step));
            for (int s = std::max(1, step - WHEEL_LEVELS + 1); s <= step; ++s)
                EXPECT_EQ(Prefs::TryGetPanWordIndexes(0, 0, s % WHEEL_LEVELS).value_or({}),
                          WheelOf(s));
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        Prefs::ForgetUnlockedPosition();
        return step;
    }

    fs::path dir;
};

TEST_F(SavedStateCrashTest, KillsAtRandomMomentsNeverLoseASaveOrDamageTheFile) {
    std::mt19937 random(20240611);
    int step = 0;
    for (int round = 0; round < KILLS && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(dir, fds[1]);
        }
        close(fds[1]);

        // Some kills land while the file opens, most in the middle of the save cycle.
        int reports = std::uniform_int_distribution<int>(0, 12)(random);
        int reported = ReadReports(fds[0], reports, step);
        usleep(std::uniform_int_distribution<useconds_t>(0, 600)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        reported = DrainReports(fds[0], reported);
        close(fds[0]);

        step = CheckStore(reported, step);
    }
    EXPECT_GT(step, KILLS);  // the writer did make progress between kills
}

}  // namespace
}  // namespace ww::game
