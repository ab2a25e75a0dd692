// Words you can learn from, end to end through the automation protocol: find an answer on
// the first level, click its line, read the card's definition in `state`, close it with the
// back key; drag two letters and read why they were not taken, the board unchanged.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Player.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

// The first level, its how-to-play dialog closed.
std::map<char, std::vector<double>> StartFirstLevel(GameProcess& game) {
    game.Send(R"({"cmd":"scene","index":3})");
    game.Send(R"({"cmd":"step","frames":40})");
    game.Send(R"({"cmd":"key","key":"back"})");
    game.Send(R"({"cmd":"step","frames":20})");
    return WheelLetters(game);
}

TEST(WordsAutomation, AFoundAnswersLineShowsItsDefinitionUntilTheBackKey) {
    GameProcess game;
    auto letters = StartFirstLevel(game);
    ASSERT_TRUE(letters.count('A') && letters.count('C') && letters.count('T'));

    // The first level's answers are ACT (Line0) and CAT (Line1): an unsolved line shows nothing.
    EXPECT_EQ(game.Send(R"({"cmd":"click","name":"Line1"})")["ok"], true);
    game.Send(R"({"cmd":"step","frames":20})");
    json state = game.Send(R"({"cmd":"state"})");
    EXPECT_TRUE(ComponentOf(state, "DefinitionCardScript").is_null());

    DragLetters(game, letters, "CAT");
    game.Send(R"({"cmd":"step","frames":60})");
    EXPECT_EQ(game.Send(R"({"cmd":"click","name":"Line1"})")["ok"], true);
    game.Send(R"({"cmd":"step","frames":20})");
    state = game.Send(R"({"cmd":"state"})");
    json card = ComponentOf(state, "DefinitionCardScript");
    ASSERT_FALSE(card.is_null()) << "no card after clicking the solved line";
    EXPECT_EQ(card["word"], "CAT");
    ASSERT_FALSE(card["definition"].empty());
    EXPECT_GT(card["definition"][0].get<std::string>().size(), 10u) << card.dump();
    EXPECT_EQ(ComponentOf(state, "DialogController")["current"], "Definition");

    game.Send(R"({"cmd":"key","key":"back"})");
    game.Send(R"({"cmd":"step","frames":30})");
    state = game.Send(R"({"cmd":"state"})");
    EXPECT_TRUE(ComponentOf(state, "DefinitionCardScript").is_null());
    EXPECT_EQ(ComponentOf(state, "DialogController")["current"], "") << "the back key closed "
                                                                        "the card, not more";
    EXPECT_EQ(game.Finish(), 0);
}

// Every line's answer and whether it is solved, in board order.
std::vector<std::string> Lines(const json& state) {
    std::vector<std::string> lines;
    for (const auto& object : state["tree"])
        if (object["components"].contains("LineWordScript")) {
            const json& line = object["components"]["LineWordScript"];
            lines.push_back(line["answer"].get<std::string>() +
                            (line["isShown"].get<bool>() ? " solved" : " open"));
        }
    return lines;
}

TEST(WordsAutomation, ATwoLetterDragSaysTooShortAndLeavesTheBoardAsItWas) {
    GameProcess game;
    auto letters = StartFirstLevel(game);
    ASSERT_TRUE(letters.count('A') && letters.count('C'));
    game.Send(R"({"cmd":"sounds"})");
    std::vector<std::string> before = Lines(game.Send(R"({"cmd":"state"})"));
    ASSERT_EQ(before.size(), 2u);

    DragLetters(game, letters, "CA");
    game.Send(R"({"cmd":"step","frames":6})");
    json state = game.Send(R"({"cmd":"state"})");
    EXPECT_EQ(ComponentOf(state, "AnswerFeedbackScript")["reason"], "Too short");
    json reason = game.Send(R"({"cmd":"find","name":"Canvas/Reason/Text"})")["objects"];
    ASSERT_EQ(reason.size(), 1u);
    EXPECT_TRUE(reason[0]["active"].get<bool>());
    EXPECT_EQ(reason[0]["text"], "Too short");
    EXPECT_EQ(Lines(state), before);
    bool wrong = false;
    json sounds = game.Send(R"({"cmd":"sounds"})")["sounds"];
    for (auto& s : sounds)
        wrong = wrong || s["clip"] == "wrong";
    EXPECT_TRUE(wrong) << "the wrong sound: " << sounds.dump();

    game.Send(R"({"cmd":"step","frames":70})");
    state = game.Send(R"({"cmd":"state"})");
    EXPECT_EQ(ComponentOf(state, "AnswerFeedbackScript")["reason"], "");
    EXPECT_EQ(Lines(state), before);
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace ww::test
