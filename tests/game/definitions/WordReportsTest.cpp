/*
 * Runs the word report writer against a throwaway folder and compares the resulting text file byte
 * for byte. Append hands back an optional error text, so a false result means the line was written
 * and a true one carries the reason. The cases cover lines that add up, a link or folder standing
 * where the file should be, and a folder that cannot be written.
 */
#include "game/definitions/WordReports.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/daily/DailyCalendar.h"

namespace ww::game {
namespace {

namespace fs = std::filesystem;

class WordReportsTest : public ::testing::Test {
  protected:
    WordReportsTest() {
        std::random_device entropy;
        // The random number keeps test processes running side by side out of each other's folder.
        dir_ = fs::path(::testing::TempDir()) / ("ww_reports_" + std::to_string(entropy()));
        fs::create_directories(dir_);
    }
    ~WordReportsTest() override {
        // Write permission comes back first, because entries cannot be deleted from a read-only
        // folder. The error_code overloads keep a failed cleanup from throwing out of the
        // destructor.
        std::error_code ignored;
        fs::permissions(dir_, fs::perms::owner_all, ignored);
        fs::remove_all(dir_, ignored);
    }
    std::string File() const {
        // Binary mode keeps line ends as they were written. A missing file reads as an empty
        // string.
        std::ifstream in(dir_ / WordReports::FILE_NAME, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path dir_;
    const std::int64_t day_ = DailyCalendar::DayNumberOf({2027, 1, 2});
};

TEST_F(WordReportsTest, EachReportAppendsOneLine) {
    EXPECT_FALSE(WordReports::Append(dir_, {"tar", "World_0/SubWorld_0/Level_3", "answer", day_}));
    EXPECT_FALSE(WordReports::Append(dir_, {"ART", "Daily/20811", "extra", day_ + 1}));
    // A raw tab or newline in the word would break the line into extra fields or lines, so each is
    // expected as a space. Day 365 after 2027-01-02 is 2028-01-02, since 2027 has no leap day.
    EXPECT_FALSE(WordReports::Append(
        dir_, {"RTA\tX\n", "World_1/SubWorld_2/Level_0", "refused", day_ + 365}));
    EXPECT_EQ(File(),
              "TAR\tWorld_0/SubWorld_0/Level_3\tanswer\t2027-01-02\n"
              "ART\tDaily/20811\textra\t2027-01-03\n"
              "RTA X \tWorld_1/SubWorld_2/Level_0\trefused\t2028-01-02\n");
}

TEST_F(WordReportsTest, ALinkOrAFolderInTheFilesPlaceIsRefusedAndLeftAlone) {
    const fs::path target = dir_ / "elsewhere.txt";
    std::ofstream(target) << "keep\n";
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    for (const auto& c : std::vector<Case>{
             {"a link", [&] { fs::create_symlink(target, dir_ / WordReports::FILE_NAME); }},
             {"a folder", [&] { fs::create_directory(dir_ / WordReports::FILE_NAME); }},
         }) {
        SCOPED_TRACE(c.name);
        c.make();
        EXPECT_TRUE(WordReports::Append(dir_, {"TAR", "x", "answer", day_}));
        // Removing a link deletes the link and not its target, which frees the name for the next
        // case.
        fs::remove(dir_ / WordReports::FILE_NAME);
    }
    std::ifstream in(target);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "keep\n");
    EXPECT_TRUE(WordReports::Append({}, {"TAR", "x", "answer", day_})) << "no data folder";
}

TEST_F(WordReportsTest, AReadOnlyFolderGivesTheReason) {
    if (::geteuid() == 0) GTEST_SKIP() << "as root, a folder's mode does not stop a write";
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    auto error = WordReports::Append(dir_, {"TAR", "x", "answer", day_});
    ASSERT_TRUE(error);
    // Leaving out the first letter accepts both "Permission" and "permission".
    EXPECT_NE(error->find("ermission"), std::string::npos) << *error;
}

}  // namespace
}  // namespace ww::game
