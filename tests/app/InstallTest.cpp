// The game installed the way a player or a packager gets it: `cmake --install` of this build
// into a scratch DESTDIR, then the installed program started from an unrelated folder, and
// the desktop files checked by the tools desktops and software centres use.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string APP_ID = WW_APP_ID;

// Runs a program with `env` added to the environment; its stdout and stderr end up in
// `output`. Returns the exit status (-1 if it could not run or did not exit).
int RunProgram(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
               std::string& output) {
    int out[2];
    if (pipe(out) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        // Both streams share one pipe, so error messages appear in the output next to the lines
        // around them.
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(out[0]);
        for (const auto& [key, value] : env)
            setenv(key.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        // execvp finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. _exit skips the exit handlers and stream buffers copied
        // from the test process, which would otherwise run or be written twice. The caller sees
        // 127 for a program that cannot be started; -1 stands for a failed pipe or a child ended
        // by a signal.
        _exit(127);
    }
    // The parent must drop its own write end, or the read loop below would never see end of file.
    close(out[1]);
    char chunk[4096];
    // Reads to the end before waiting: a child with more output than the pipe holds blocks until
    // someone reads, and waiting first would hang both.
    for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;)
        output.append(chunk, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The program's full path on PATH, or empty.
fs::path OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    // Directories are tried in PATH order and the first hit wins. Empty entries, which a shell
    // takes as the current directory, are skipped.
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0)
            return fs::path(dir) / program;
    return {};
}

// A file that cannot be opened gives an empty string, so callers notice it through their own
// checks on the content.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Width and height from a PNG's header, or {0, 0}.
std::pair<int, int> PngSize(const fs::path& path) {
    // 24 bytes reach just past the height: an 8-byte signature, 4 bytes of chunk length, 4 of
    // chunk type, then width at 16 and height at 20. The letters PNG start at byte 1 of the
    // signature.
    std::string head = ReadFile(path).substr(0, 24);
    if (head.size() < 24 || head.compare(1, 3, "PNG") != 0) return {0, 0};
    // PNG stores numbers with the high byte first: 00 00 01 00 gives 256. The cast to unsigned
    // char keeps bytes from 0x80 up from turning negative and spoiling the bits already gathered.
    auto be32 = [&](size_t at) {
        int v = 0;
        for (size_t i = 0; i < 4; ++i)
            v = v << 8 | static_cast<unsigned char>(head[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

// Installs the build once into a randomly named scratch directory that the tests share.
// SetUpTestSuite only records the exit status and log; SetUp turns a failed install into a failure
// of each test, and its body is then not run. Changes a test makes to the tree stay visible to
// tests that run after it.
class InstallTest : public ::testing::Test {
  protected:
    // One install for the whole suite: it is the slow part.
    static void SetUpTestSuite() {
        destDir_ = fs::temp_directory_path() /
                   ("wordwheel-install-" + std::to_string(std::random_device{}()));
        // DESTDIR is put in front of the prefix, so files meant for /usr land in destDir_/usr,
        // which is what Prefix() returns.
        status_ = RunProgram({WW_CMAKE_COMMAND, "--install", WW_BUILD_DIR, "--prefix", "/usr"},
                             {{"DESTDIR", destDir_.string()}}, log_);
    }
    static void TearDownTestSuite() {
        // The error code overload keeps a failed clean-up from throwing.
        std::error_code ec;
        fs::remove_all(destDir_, ec);
    }
    void SetUp() override { ASSERT_EQ(status_, 0) << "cmake --install failed:\n" << log_; }

    static fs::path Prefix() { return destDir_ / "usr"; }

    static inline fs::path destDir_;
    static inline std::string log_;
    // Starts at -1 so that only an install that really ran and returned 0 lets the tests go on.
    static inline int status_ = -1;
};

TEST_F(InstallTest, InstalledGameStartedElsewhereLoadsLevelOneFromItsInstalledData) {
    // Mark the installed catalogue: its first level becomes the second one's, so a game that
    // read the source tree's catalogue instead would show other letters.
    const fs::path catalogue = Prefix() / "share" / "wordwheel" / "levels.json";
    // With exceptions off, a missing or broken catalogue gives a discarded value, which the
    // is_object check catches.
    json levels = json::parse(ReadFile(catalogue), nullptr, false);
    ASSERT_TRUE(levels.is_object()) << catalogue;
    // Gives a level's letters in upper case and sorted, so "wheel" becomes "EEHLW". Sorting makes
    // the comparison independent of the order in which the game lays the letters out.
    auto wheel = [&](const char* path) {
        std::string word = levels[path].value("word", "");
        for (char& c : word)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        std::sort(word.begin(), word.end());
        return word;
    };
    // Taken before level 0 is overwritten. The two levels must differ in letters, or the final
    // comparison would pass with either catalogue.
    const std::string expected = wheel("World_0/SubWorld_0/Level_1");
    ASSERT_NE(expected, wheel("World_0/SubWorld_0/Level_0")) << "the mark must show";
    levels["World_0/SubWorld_0/Level_0"] = levels["World_0/SubWorld_0/Level_1"];
    // The temporary stream closes at the end of this statement, so the whole file is written
    // before the game starts.
    std::ofstream(catalogue) << levels.dump();

    // Lies inside destDir_, so the suite's clean-up removes it too.
    const fs::path elsewhere = destDir_ / "somewhere-else";
    fs::create_directories(elsewhere);
    GameProcess game({}, {}, Prefix() / "bin" / "wordwheel", elsewhere);
    ASSERT_EQ(game.Send(R"({"cmd":"scene","index":3})")["scene"], 3);
    game.Send(R"({"cmd":"step","frames":30})");
    json state = game.Send(R"({"cmd":"state"})");
    EXPECT_EQ(ComponentOf(state, "MainControllerScript")["hasLevel"], true);
    json found = game.Send(R"({"cmd":"find","name":"CenterPoint/Letter"})");
    std::string letters;
    // An object without text adds nothing, so a missing letter shows up as a shorter string.
    for (auto& o : found["objects"])
        letters += o.value("text", "");
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, expected) << found.dump();
    EXPECT_EQ(game.Finish(), 0);
}

TEST_F(InstallTest, TreeHoldsWhatADesktopLooksFor) {
    const fs::path share = Prefix() / "share";
    EXPECT_EQ(access((Prefix() / "bin" / "wordwheel").c_str(), X_OK), 0);
    EXPECT_TRUE(fs::is_regular_file(share / "wordwheel" / "settings.json"));
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        fs::path icon = share / "icons" / "hicolor" /
                        (std::to_string(size) + "x" + std::to_string(size)) / "apps" /
                        (APP_ID + ".png");
        // A missing or unreadable icon gives {0, 0} and fails here as well, so no separate
        // existence check is needed.
        EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
    }
    for (const char* doc : {"copyright", "LICENSE", "SCOWL.txt", "WordNet.txt", "naughty-words.txt",
                            "nlohmann-json.txt"})
        EXPECT_TRUE(fs::is_regular_file(share / "doc" / "wordwheel" / doc)) << doc;

    std::string desktop = ReadFile(share / "applications" / (APP_ID + ".desktop"));
    // The newlines on both sides demand the whole line: an added argument or a full path would not
    // match.
    EXPECT_NE(desktop.find("\nExec=wordwheel\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("\nIcon=" + APP_ID + "\n"), std::string::npos) << desktop;
    std::string metainfo = ReadFile(share / "metainfo" / (APP_ID + ".metainfo.xml"));
    EXPECT_NE(metainfo.find("<id>" + APP_ID + "</id>"), std::string::npos);
    EXPECT_EQ(metainfo.find("@WW_"), std::string::npos) << "every placeholder is filled in";
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + APP_ID + ".desktop<"),
              std::string::npos);
    // Software centres show the newest release: it must be the version being installed.
    auto release = metainfo.find("<release version=\"");
    // Must stop the test here: adding 18 to npos would wrap around to 17 and compare unrelated
    // text.
    ASSERT_NE(release, std::string::npos);
    // 18 is the length of the searched text up to and including the opening quote. Comparing the
    // closing quote too keeps 1.2 from matching 1.20. Only the first release entry is read, so the
    // newest has to be listed first.
    EXPECT_EQ(metainfo.substr(release + 18, std::string(WW_VERSION).size() + 1),
              std::string(WW_VERSION) + "\"");
}

TEST_F(InstallTest, DesktopFilesPassTheirValidators) {
    struct Check {
        const char* tool;
        const char* package;
        std::vector<std::string> args;
        fs::path file;
    };
    const fs::path share = Prefix() / "share";
    int ran = 0;
    std::string missing;
    // Each row names the tool, the package that brings it, its arguments and the file, which is
    // added last. --no-net keeps the result from depending on a network connection.
    for (const auto& c : std::vector<Check>{{"desktop-file-validate",
                                             "desktop-file-utils",
                                             {},
                                             share / "applications" / (APP_ID + ".desktop")},
                                            {"appstreamcli",
                                             "appstream",
                                             {"validate", "--pedantic", "--no-net"},
                                             share / "metainfo" / (APP_ID + ".metainfo.xml")}}) {
        SCOPED_TRACE(c.tool);
        fs::path tool = OnPath(c.tool);
        if (tool.empty()) {
            missing +=
                std::string(missing.empty() ? "" : ", ") + c.tool + " (package " + c.package + ")";
            // A missing tool does not end the loop, so the other one still gets to check its file.
            continue;
        }
        std::vector<std::string> args{tool.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back(c.file.string());
        std::string output;
        EXPECT_EQ(RunProgram(args, {}, output), 0) << output;
        ++ran;
    }
    // Skipping waits until after the loop so that a validator that is present has run; if it
    // failed, the test still counts as failed, not skipped. With neither tool found, the message
    // lists both and ends in "0 ran".
    if (!missing.empty()) GTEST_SKIP() << "not installed: " << missing << "; " << ran << " ran";
}

}  // namespace
}  // namespace ww::test
