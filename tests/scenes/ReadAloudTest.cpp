// Reading aloud, through the real binary and the keyboard alone: what the `speech` log holds
// is what a player who cannot see the screen would hear. The sentences are checked against
// what the screen shows (the wheel's order, the board's cells), so they follow the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "KeyboardPlay.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

// Reads what the game has spoken and keeps a history of it. Heard returns one batch and also
// appends it to all_, so a test can compare a batch exactly, or search everything heard so far
// when it can't know which batch a sentence came in. all() grows only through Heard, so call Heard
// first to bring it up to date.
class Listener {
  public:
    explicit Listener(GameProcess& game) : game_(game) {}
    // What was said since the last call.
    std::vector<std::string> Heard() {
        // Nothing here filters out old sentences: the exact comparisons in the tests rely on the
        // command handing over each sentence once.
        json said = game_.Send(R"({"cmd":"speech"})")["speech"];
        std::vector<std::string> out;
        for (const json& s : said)
            out.push_back(s.get<std::string>());
        all_.insert(all_.end(), out.begin(), out.end());
        return out;
    }
    const std::vector<std::string>& all() const { return all_; }

  private:
    GameProcess& game_;
    std::vector<std::string> all_;
};

bool Has(const std::vector<std::string>& said, const std::string& sentence) {
    return std::find(said.begin(), said.end(), sentence) != said.end();
}
// rfind with position 0 can match only at the very start, so this is a prefix test, for sentences
// whose ending depends on the level.
bool HasStart(const std::vector<std::string>& said, const std::string& start) {
    return std::any_of(said.begin(), said.end(),
                       [&](const std::string& s) { return s.rfind(start, 0) == 0; });
}
std::string Said(const std::vector<std::string>& said) {
    std::string out;
    for (const auto& s : said)
        out += "\n  \"" + s + "\"";
    return out;
}

// The texts of the labels on the object named `name`, as the screen shows them.
std::string LabelsOf(const json& state, const std::string& name) {
    // The first object with the name fixes the path, and from there on the object itself and
    // everything below it add their texts, joined by spaces. The "/" in the prefix keeps a sibling
    // whose name merely begins the same way out. An unknown name gives an empty string.
    std::string path, text;
    for (const json& o : state["tree"]) {
        const std::string p = o["path"];
        if (path.empty() && o["name"] == name) path = p;
        if (!path.empty() && (p == path || p.rfind(path + "/", 0) == 0) && o.contains("text") &&
            !o["text"].get<std::string>().empty())
            text += (text.empty() ? "" : " ") + o["text"].get<std::string>();
    }
    return text;
}

// "Letters: C, A, T" for the wheel's order as the state shows it.
std::string WheelSentence(const json& state) {
    std::string text = "Letters: ";
    const std::string word = ComponentOf(state, "PanScript")["panWord"];
    for (size_t i = 0; i < word.size(); ++i)
        text += (i ? ", " : "") + std::string(1, char(std::toupper(word[i])));
    return text;
}

TEST(ReadAloud, AKeyboardPlayFromLevelOneToThreeSaysEverythingItShows) {
    GameProcess game({"--speech", "--no-ads"});
    KeyboardPlay play(game);
    Listener ear(game);
    // This call has to come before the first step, because it starts the keeping of sentences;
    // without it the greeting checked below would be lost.
    ASSERT_TRUE(ear.Heard().empty()) << "nothing is kept before the first call";
    play.Step(60);
    EXPECT_TRUE(Has(ear.Heard(), "wordwheel. Spell the words hidden in the wheel"));

    ASSERT_TRUE(play.FocusOn("ButtonPlay"));
    // Only the last sentence counts, since moving the ring to the button may have spoken others on
    // the way.
    EXPECT_EQ(ear.Heard().back(), LabelsOf(play.State(), "ButtonPlay")) << "the ring's button";
    play.Key("enter");
    play.Step(90);
    if (play.Dialog() == "HowtoPlay") {
        EXPECT_TRUE(HasStart(ear.Heard(), "How to play"));
        play.Press("ButtonOk");
        play.Step(30);
    }

    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        // Called only to bring all() up to date. The checks below search the whole history because
        // the sentences on entering the first level may already have been taken by the how-to-play
        // check above.
        ear.Heard();
        json state = play.State();
        // The spoken number is one more than the catalogue's, so Level_0 is heard as "Level 1. ".
        // The full stop keeps "Level 1" from matching "Level 10".
        EXPECT_TRUE(HasStart(ear.all(), "Level " + std::to_string(level + 1) + ". "))
            << Said(ear.all());
        EXPECT_NE(std::find_if(ear.all().begin(), ear.all().end(),
                               [&](const std::string& s) {
                                   return s.find(WheelSentence(state)) != std::string::npos;
                               }),
                  ear.all().end())
            << "the wheel on entering the level" << Said(ear.all());
        // Empties the log so that the shuffle can be compared as exactly one sentence.
        ear.Heard();

        play.Key("space");
        play.Step(30);
        EXPECT_EQ(ear.Heard(), std::vector<std::string>{WheelSentence(play.State())})
            << "the shuffle's new order";

        std::vector<std::string> answers =
            Answers("World_0/SubWorld_0/Level_" + std::to_string(level));
        for (std::string& a : answers)
            std::transform(a.begin(), a.end(), a.begin(),
                           [](char c) { return char(std::toupper(c)); });
        // Two letters are no word: the refusal says why.
        play.Type(answers[0].substr(0, 2));
        // Taking the log here also clears away the refusal, so the first word's letters can be
        // compared exactly below.
        std::vector<std::string> heard = ear.Heard();
        EXPECT_TRUE(HasStart(heard, answers[0].substr(0, 2) + ": ")) << Said(heard);
        for (size_t a = 0; a < answers.size(); ++a) {
            const std::string word = answers[a];
            for (char c : word)
                play.Key(std::string(1, c));
            heard = ear.Heard();
            // One sentence is expected for each key, in typing order: CAT gives "C", "A", "T".
            std::vector<std::string> letters;
            for (char c : word)
                letters.push_back(std::string(1, char(std::toupper(c))));
            EXPECT_EQ(heard, letters) << "each letter as it is typed";
            // Removing the last letter and typing it again leaves the word whole, so Enter still
            // submits the full answer. For CAT the log holds "T removed".
            play.Key("backspace");
            EXPECT_EQ(ear.Heard(), std::vector<std::string>{letters.back() + " removed"});
            play.Key(std::string(1, word.back()));
            // Drops the retyped letter, leaving only what Enter causes in the next batch.
            ear.Heard();
            play.Key("enter");
            play.Step(40);
            heard = ear.Heard();
            EXPECT_TRUE(HasStart(heard, std::string(word) + ", line ")) << Said(heard);
        }
        play.Step(90);
        ASSERT_EQ(play.Dialog(), "Win");
        // The expected text is read from the dialog itself, so the check holds whichever title the
        // win shows.
        json title = game.Send(R"({"cmd":"find","name":"Win/Panel/Title"})");
        ASSERT_FALSE(title["objects"].empty());
        heard = ear.Heard();
        EXPECT_TRUE(HasStart(heard, title["objects"][0]["text"].get<std::string>()))
            << "the win" << Said(heard);
        play.Press("ButtonNext");
        play.Step(90);
        ASSERT_EQ(play.Dialog(), "");
    }
    // The second round's ButtonNext has led to the third level, and the log was last emptied at
    // the win, so this sentence is new.
    EXPECT_TRUE(HasStart(ear.Heard(), "Level 3. "));
    EXPECT_EQ(game.Finish(), 0);
}

// Shift+B reads every line still to find with the letters it shows (a hint's included), and
// the extra words; Shift+W the wheel; plain B and W still type.
TEST(ReadAloud, TheBoardAndTheWheelOnRequest) {
    GameProcess game({"--speech", "--no-ads", "--dev-ruby", "1000"});
    KeyboardPlay play(game);
    Listener ear(game);
    ear.Heard();
    ASSERT_EQ(game.Send(R"({"cmd":"scene","index":3})")["scene"], 3);
    play.Step(40);
    if (play.Dialog() == "HowtoPlay") play.Key("back");
    play.Step(30);
    const auto answers = Answers("World_0/SubWorld_0/Level_0");
    // One answer is solved below and at least one more must stay open for the hint and the board
    // reading.
    ASSERT_GE(answers.size(), 2u);
    play.Type(answers[0]);
    play.Key("?");
    play.Step(30);
    json state = play.State();
    // The board as the state shows it: every line not solved, in board order.
    std::vector<std::string> lines, solved;
    int index = 0;
    for (const json& o : state["tree"]) {
        if (!o["components"].contains("LineWordScript")) continue;
        ++index;
        const json& line = o["components"]["LineWordScript"];
        if (line["isShown"] == true) {
            solved.push_back("line " + std::to_string(index) + ", ");
            continue;
        }
        std::string cells;
        const std::string word = line["answer"];
        // Despite its name this is the cell's position in the answer: it advances for hidden cells
        // as well. With answer CAT and only the middle cell shown, the cells read "blank, A,
        // blank".
        int shown = 0;
        // A cell belongs to the line whose path it lies under; the "/" keeps a line from claiming
        // the cells of another whose path merely begins with the same text.
        for (const json& c : state["tree"])
            if (c["path"].get<std::string>().rfind(o["path"].get<std::string>() + "/", 0) == 0 &&
                c["components"].contains("CellScript")) {
                const bool isShown = c["components"]["CellScript"]["isShown"] == true;
                cells += std::string(cells.empty() ? "" : ", ") +
                         (isShown ? std::string(1, word[size_t(shown)]) : "blank");
                ++shown;
            }
        lines.push_back("line " + std::to_string(index) + ", " + cells);
    }
    ASSERT_FALSE(lines.empty());
    // Takes the typed word and the hint out of the log, so that the board request below can be
    // held to a single sentence.
    std::vector<std::string> heard = ear.Heard();
    EXPECT_TRUE(HasStart(heard, "Hint: line ")) << Said(heard);

    play.Key("shift+b");
    heard = ear.Heard();
    ASSERT_EQ(heard.size(), 1u) << Said(heard);
    const std::string board = heard[0];
    EXPECT_EQ(board.rfind(std::to_string(lines.size()) + " lines left: ", 0), 0u) << board;
    for (const std::string& line : lines) {
        // "line 2, three letters: C, blank, blank": the number, then the cells.
        const std::string number = line.substr(0, line.find(','));
        const std::string cells = line.substr(line.find(", ") + 2);
        const auto at = board.find(number + ", ");
        ASSERT_NE(at, std::string::npos) << number << " in " << board;
        // Searching from the line's own position passes over equal cells read for earlier lines.
        EXPECT_NE(board.find(": " + cells, at), std::string::npos) << cells << " in " << board;
    }
    EXPECT_NE(board.find("No extra words found yet"), std::string::npos) << board;
    // Exactly one solved line also shows that the hint did not complete another, and makes
    // solved[0] valid below.
    ASSERT_EQ(solved.size(), 1u);
    EXPECT_EQ(board.find(solved[0]), std::string::npos) << "a solved line is not read: " << board;

    play.Key("shift+b");
    EXPECT_EQ(ear.Heard(), std::vector<std::string>{board}) << "asked again, said again";
    play.Key("shift+w");
    EXPECT_EQ(ear.Heard(), std::vector<std::string>{WheelSentence(play.State())});
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace ww::test
