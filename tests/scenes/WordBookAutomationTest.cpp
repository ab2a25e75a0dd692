// The book of words and word reports, played through the real game: the book lists exactly
// the words spelt, in both orders, also after a kill right after the last find; typing
// narrows it by first letters; each report adds one line to the data folder's file, and a
// data folder that cannot be written tells the player and costs nothing else.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Player.h"
#include "SavedFile.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr Address SEVEN_LETTERS{3, 4, 15};

class WordBookAutomationTest : public ::testing::Test {
  protected:
    WordBookAutomationTest() {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("wordwheel-book-" + std::to_string(rd()));
        fs::create_directories(dir);
        Seed(dir, 10, SEVEN_LETTERS, 0);
    }
    ~WordBookAutomationTest() override {
        game.reset();
        std::error_code ignored;
        fs::permissions(dir, fs::perms::owner_all, ignored);
        fs::remove_all(dir, ignored);
    }
    void Start() { game = std::make_unique<GameProcess>(std::vector<std::string>{}, dir); }
    json Ok(const json& command) {
        json answer = game->SendJson(command);
        EXPECT_EQ(answer["ok"], true) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    void Click(const std::string& name, int frames = 30) {
        Ok({{"cmd", "click"}, {"name", name}});
        game->SendJson({{"cmd", "step"}, {"frames", frames}});
    }
    json Book() { return ComponentOf(game->Send(R"({"cmd":"state"})"), "WordBookDialog"); }
    // The book as the home screen's statistics open it.
    json OpenBook() {
        Ok({{"cmd", "scene"}, {"index", 0}});
        game->Send(R"({"cmd":"step","frames":30})");
        Click("ButtonStatistics");
        Click("ButtonWordBook");
        return Book();
    }
    std::string Reports() const {
        std::ifstream in(dir / "word-reports.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Spells two answers and two extra words of the seven-letter level, in that order, the
    // second answer again; returns the words in the order first found.
    std::vector<std::string> PlaySome() {
        Player player(*game);
        EXPECT_TRUE(player.OpenLevel(SEVEN_LETTERS));
        const Record record = LevelRecord(SEVEN_LETTERS);
        std::vector<std::string> extras;
        for (const std::string& word : record.validWords)
            if (std::find(record.answers.begin(), record.answers.end(), word) ==
                    record.answers.end() &&
                extras.size() < 2)
                extras.push_back(word);
        EXPECT_EQ(extras.size(), 2u);
        const std::vector<std::string> order{record.answers[0], extras[0], record.answers[1],
                                             record.answers[1], extras[1]};
        std::vector<std::string> found;
        for (const std::string& word : order) {
            player.Spell(word);
            player.StepFrames(word == order.back() ? 1 : 40);
            if (std::find(found.begin(), found.end(), Upper(word)) == found.end())
                found.push_back(Upper(word));
        }
        return found;
    }
    static std::vector<std::string> Sorted(std::vector<std::string> words) {
        std::sort(words.begin(), words.end());
        return words;
    }

    fs::path dir;
    std::unique_ptr<GameProcess> game;
};

TEST_F(WordBookAutomationTest, ListsExactlyTheWordsFoundInBothOrdersAfterAKill) {
    Start();
    const std::vector<std::string> found = PlaySome();
    game->Kill();  // one frame after the last find
    Start();
    json book = OpenBook();
    EXPECT_EQ(book["words"].get<std::vector<std::string>>(), found);
    Click("ButtonOrderAlpha", 2);
    EXPECT_EQ(Book()["words"].get<std::vector<std::string>>(), Sorted(found));
    // Typing keeps the words that start with the letters typed; Backspace takes one back.
    const std::string first = found[1];
    for (char letter : first.substr(0, 2))
        Ok({{"cmd", "key"}, {"key", std::string(1, char(std::tolower(letter)))}});
    std::vector<std::string> expected;
    for (const std::string& word : Sorted(found))
        if (word.compare(0, 2, first, 0, 2) == 0) expected.push_back(word);
    book = Book();
    EXPECT_EQ(book["query"], first.substr(0, 2));
    EXPECT_EQ(book["words"].get<std::vector<std::string>>(), expected);
    Ok({{"cmd", "key"}, {"key", "backspace"}});
    EXPECT_EQ(Book()["query"], first.substr(0, 1));
    // A word opens its card over the book.
    Click("BookWord_0");
    json card = ComponentOf(game->Send(R"({"cmd":"state"})"), "DefinitionCardScript");
    EXPECT_EQ(card["isShowing"], true);
    EXPECT_EQ(game->Finish(), 0);
}

// A player with no keyboard: tapping the search brings up letter keys that narrow the book
// as typing does; the list keeps clear of them however the search text changes.
TEST_F(WordBookAutomationTest, TappedLetterKeysNarrowTheBookAndTheListMakesRoomForThem) {
    Start();
    const std::vector<std::string> found = PlaySome();
    game->Send(R"({"cmd":"step","frames":60})");
    OpenBook();
    EXPECT_EQ(game->SendJson({{"cmd", "click"}, {"name", "BookKey_A"}})["ok"], false)
        << "the keys are hidden at first";
    auto rectOf = [&](const std::string& name) {
        return game->SendJson({{"cmd", "find"}, {"name", name}})["objects"][0]["rect"];
    };
    auto clearOfKeys = [&] {
        json list = rectOf("BookWords"), keys = rectOf("BookLetters");
        return list[1].get<double>() + list[3].get<double>() <= keys[1].get<double>();
    };
    Click("BookSearch", 2);
    EXPECT_EQ(Book()["lettersShown"], true);
    EXPECT_TRUE(clearOfKeys());

    const std::string first = found[1];
    std::vector<std::string> expected;
    for (const std::string& word : found)
        if (word.compare(0, 2, first, 0, 2) == 0) expected.push_back(word);
    Click("BookKey_" + first.substr(0, 1), 2);
    Click("BookKey_" + first.substr(1, 1), 2);
    json book = Book();
    EXPECT_EQ(book["query"], first.substr(0, 2));
    EXPECT_EQ(book["words"].get<std::vector<std::string>>(), expected);
    EXPECT_TRUE(clearOfKeys()) << "the search text's new fit left the list under the keys";

    Click("ButtonEraseLetter", 2);
    EXPECT_EQ(Book()["query"], first.substr(0, 1));
    // A keyboard types beside the keys.
    Ok({{"cmd", "key"}, {"key", std::string(1, char(std::tolower(first[1])))}});
    EXPECT_EQ(Book()["query"], first.substr(0, 2));
    Click("ButtonHideLetters", 2);
    book = Book();
    EXPECT_EQ(book["lettersShown"], false);
    EXPECT_EQ(book["query"], first.substr(0, 2)) << "hiding the keys keeps the search";
    EXPECT_GT(rectOf("BookWords")[3].get<double>(), 400) << "the list has its room back";
    EXPECT_EQ(game->Finish(), 0);
}

TEST_F(WordBookAutomationTest, EachReportAddsOneLineToTheFile) {
    Start();
    const std::vector<std::string> found = PlaySome();
    game->Send(R"({"cmd":"step","frames":60})");
    OpenBook();
    for (int i = 0; i < 3; ++i) {
        Click("BookWord_" + std::to_string(i));
        Click("ButtonReportWord");
        json toast = ComponentOf(game->Send(R"({"cmd":"state"})"), "Toast");
        EXPECT_EQ(toast["isShowing"], true);
        game->Send(R"({"cmd":"key","key":"back"})");
        game->Send(R"({"cmd":"step","frames":30})");
    }
    std::istringstream lines(Reports());
    std::vector<std::string> words;
    for (std::string line; std::getline(lines, line);) {
        SCOPED_TRACE(line);
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        ASSERT_EQ(fields.size(), 4u);
        words.push_back(fields[0]);
        EXPECT_EQ(fields[1], "World_3/SubWorld_4/Level_15");
        EXPECT_TRUE(fields[2] == "answer" || fields[2] == "extra");
        EXPECT_EQ(fields[3].size(), 10u);  // 2027-01-02
    }
    EXPECT_EQ(words, std::vector<std::string>(found.begin(), found.begin() + 3));
    EXPECT_EQ(game->Finish(), 0);
}

TEST_F(WordBookAutomationTest, AReadOnlyDataFolderTellsThePlayerAndLosesNothingElse) {
    if (::geteuid() == 0) GTEST_SKIP() << "as root, a folder's mode does not stop a write";
    Start();
    const std::vector<std::string> found = PlaySome();
    game->Send(R"({"cmd":"step","frames":60})");
    OpenBook();
    Click("BookWord_0");
    // The store is open already; only new files in the folder are refused.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    Click("ButtonReportWord");
    json toast = ComponentOf(game->Send(R"({"cmd":"state"})"), "Toast");
    EXPECT_EQ(toast["isShowing"], true);
    EXPECT_FALSE(fs::exists(dir / "word-reports.txt"));
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(game->Finish(), 0);
    Start();
    EXPECT_EQ(OpenBook()["words"].get<std::vector<std::string>>(), found);
    EXPECT_EQ(game->Finish(), 0);
}

}  // namespace
}  // namespace ww::test
