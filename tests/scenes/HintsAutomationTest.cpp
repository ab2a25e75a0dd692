// The hints beside the wheel, played on the real game and checked against the saved file:
// first letters, a letter the player chose and a word's clue each cost their price once,
// and a kill right after one finds the debit and what it bought together; each is refused
// with its reason when there is nothing left to buy, and too few rubies open the shop.
// Board shapes come from the shipped catalogue: one column, several columns, and lines that
// share a length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "Player.h"
#include "SavedFile.h"
#include "SavedGameFixture.h"
#include "support/GameProcess.h"

namespace ww::test {
namespace {

using nlohmann::json;

// The first level of the first world whose record fits.
Address FirstLevelWhere(const std::function<bool(const Record&)>& fits) {
    // Sub-worlds and their levels are tried in order, so the same catalogue gives the same level
    // on each run. The bound of 5 keeps the search inside world 0.
    for (int sub = 0; sub < 5; ++sub)
        for (int level = 0; level < LevelCount(0, sub); ++level)
            if (fits(LevelRecord({0, sub, level}))) return {0, sub, level};
    // ASSERT cannot be used in a function that returns a value, so a miss is recorded as a failure
    // and the caller goes on with an address that exists.
    ADD_FAILURE() << "no such level in the first world";
    return {0, 0, 0};
}

// One kind of board: `name` labels the failures of its round, and `fits` picks the level from its
// catalogue record.
struct Shape {
    const char* name;
    std::function<bool(const Record&)> fits;
};

const std::vector<Shape>& Shapes() {
    // Built once, on the first call. The order matters: other tests take entry 0 when they want a
    // small board of at most four lines.
    static const std::vector<Shape> shapes{
        {"one column", [](const Record& r) { return r.answers.size() <= 4; }},
        {"several columns", [](const Record& r) { return r.answers.size() >= 5; }},
        {"lines of one length",
         [](const Record& r) {
             // Each answer is measured against the first: lengths 4, 4, 4 fit and 3, 4, 4 do not.
             // An empty list would fit too, without answers[0] being read.
             return std::all_of(r.answers.begin(), r.answers.end(), [&](const std::string& a) {
                 return a.size() == r.answers[0].size();
             });
         }},
    };
    return shapes;
}

// The line a clue goes to first: the shortest, the first of the shortest in board order.
size_t ShortestLine(const Record& r) {
    // The strict comparison below keeps the earlier line on a tie: lengths 5, 3, 3 give index 1.
    // The record needs at least one answer, since callers use the result as an index.
    size_t best = 0;
    for (size_t i = 1; i < r.answers.size(); ++i)
        if (r.answers[i].size() < r.answers[best].size()) best = i;
    return best;
}

// The whole text must match, not a part of it. An object without a text counts as "", so searching
// for "" would match such objects.
bool ShowsText(const json& state, const std::string& text) {
    for (const auto& object : state["tree"])
        if (object.value("text", "") == text) return true;
    return false;
}

// Shortcuts over the protocol for the game that the base fixture holds. Click checks its own
// answer, while Step and State leave the checking to the test.
class HintsAutomation : public SavedGameFixture {
  protected:
    HintsAutomation() : SavedGameFixture("hints") {}
    json Click(const std::string& name) {
        json answer = game->SendJson({{"cmd", "click"}, {"name", name}});
        EXPECT_EQ(answer["ok"], true) << name << ": " << answer.dump();
        return answer;
    }
    json Step(int frames) { return game->SendJson({{"cmd", "step"}, {"frames", frames}}); }
    json State() { return game->Send(R"({"cmd":"state"})"); }
};

// The purchases build on each other in one save: 1000 falls to 900, 750 and then 700. The game is
// killed and reopened after each, so every expected value includes what was bought before.
TEST_F(HintsAutomation, EachHintIsPaidOnceAndSavedWithWhatItBought) {
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const Address level = FirstLevelWhere(shape.fits);
        const Record record = LevelRecord(level);
        const size_t lines = record.answers.size();
        Fresh(1000, level);

        // First letters: every line's first cell, for 100.
        OpenLevel(level);
        Click("ButtonFirstLetters");
        // No frame is stepped between the click and the kill, so the debit and the letters have to
        // be on disk by the time the click is answered.
        Saved s = KillAndRead(level);
        EXPECT_EQ(s.coins, 900);
        // Fatal on a mismatch, because the loop below indexes progress by line.
        ASSERT_EQ(s.progress.size(), lines);
        for (size_t i = 0; i < lines; ++i) {
            SCOPED_TRACE(record.answers[i]);
            // One character per cell, '1' for a shown one: a four-letter answer reads "1000".
            EXPECT_EQ(s.progress[i], "1" + std::string(record.answers[i].size() - 1, '0'));
        }
        // Purchases are counted, not letters: every line gained one, yet the count is 1.
        EXPECT_EQ(s.hints, 1);

        // A chosen letter: the last cell of the last line, through its bubble, for 150.
        OpenLevel(level);
        const size_t last = lines - 1;
        // Needs an answer of two letters or more, as `cell - 1` below is unsigned. With four
        // letters the cell is 3 and the line then reads "1001": the first letter from before, the
        // last one from now.
        const size_t cell = record.answers[last].size() - 1;
        Click("Line" + std::to_string(last) + "/Cell" + std::to_string(cell));
        EXPECT_EQ(s.coins, 900) << "an offer alone costs nothing";
        Click("ButtonConfirmLetter");
        s = KillAndRead(level);
        EXPECT_EQ(s.coins, 750);
        EXPECT_EQ(s.progress[last], "1" + std::string(cell - 1, '0') + "1");
        EXPECT_EQ(s.hints, 2);

        // A clue: the shortest line's, for 50, remembered with the level.
        OpenLevel(level);
        Click("ButtonClue");
        Step(20);
        json card = ComponentOf(State(), "DefinitionCardScript");
        const size_t shortest = ShortestLine(record);
        EXPECT_EQ(card["word"], "") << "a clue never names its word";
        EXPECT_FALSE(card["definition"].empty());
        // The search below is case-sensitive, so the answer is put in lower case first. The cast
        // is there because tolower is undefined for negative char values.
        std::string answer = record.answers[shortest];
        for (char& c : answer)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& line : card["definition"]) {
            // The added spaces let a word at either end of the line match like one in the middle.
            // Only whole words count: "cat" is found in "a cat, asleep" but not in "catalogue".
            const std::string text = " " + line.get<std::string>() + " ";
            for (const char* around : {" ", ",", ";", "."})
                EXPECT_EQ(text.find(" " + answer + around), std::string::npos) << text;
        }
        s = KillAndRead(level);
        EXPECT_EQ(s.coins, 700);
        // One character per line of the board: with three lines and the second the shortest, the
        // save holds "010".
        std::string clues(lines, '0');
        clues[shortest] = '1';
        EXPECT_EQ(s.clues, clues);
        EXPECT_EQ(s.hints, 3);
        // The running total of all three purchases: 100 + 150 + 50.
        EXPECT_EQ(s.ledger["rubies_spent_on_hints"], 300);

        // Back on the level: the line still wears its clue, and the next clue is the next line's.
        OpenLevel(level);
        const json state = State();
        // Stays false when no such line is found, so a missing object fails the check as an
        // unmarked one does.
        bool marked = false;
        for (const auto& object : state["tree"])
            if (object["name"] == "Line" + std::to_string(shortest) &&
                object["components"].contains("LineWordScript"))
                marked = object["components"]["LineWordScript"]["isClued"].get<bool>();
        EXPECT_TRUE(marked) << "the clued line is marked again";
        EXPECT_FALSE(s.damaged);
        EXPECT_EQ(game->Finish(), 0);
        game.reset();
    }
}

TEST_F(HintsAutomation, TooFewRubiesOpenTheShopWithWhatIsMissing) {
    const Address level = FirstLevelWhere(Shapes()[0].fits);
    // `clicks` are made in order, and `cost` is the price they lead to. A chosen letter takes two
    // clicks, one for the offer and one to confirm it.
    struct Case {
        const char* what;
        std::vector<std::string> clicks;
        int cost;
    };
    for (const Case& c :
         std::vector<Case>{{"clue", {"ButtonClue"}, 50},
                           {"first letters", {"ButtonFirstLetters"}, 100},
                           {"chosen letter", {"Line0/Cell1", "ButtonConfirmLetter"}, 150}}) {
        SCOPED_TRACE(c.what);
        // 40 is below the lowest price, so every case is refused and the shop reports 10, 60 or
        // 110 missing.
        Fresh(40, level);
        OpenLevel(level);
        for (const auto& name : c.clicks)
            Click(name);
        Step(30);
        json state = State();
        EXPECT_EQ(ComponentOf(state, "DialogController")["current"], "Shop");
        EXPECT_EQ(ComponentOf(state, "ShopDialog")["missing"], c.cost - 40);
        Saved s = KillAndRead(level);
        EXPECT_EQ(s.coins, 40);
        // A refusal leaves no trace of the level: no progress, and an empty clue string rather
        // than a row of zeros.
        EXPECT_FALSE(s.hasProgress);
        EXPECT_EQ(s.clues, "");
        EXPECT_EQ(s.hints, 0);
    }
}

TEST_F(HintsAutomation, NothingLeftToBuyIsRefusedWithItsReason) {
    const Address level = FirstLevelWhere(Shapes()[0].fits);
    const Record record = LevelRecord(level);
    Fresh(1000, level);
    OpenLevel(level);

    // First letters twice: the second finds every first letter shown.
    Click("ButtonFirstLetters");
    Step(10);
    Click("ButtonFirstLetters");
    Step(5);
    EXPECT_TRUE(ShowsText(State(), "Every word already shows its first letter"));

    // A clue for every line, then one more: the clues come back under the reason, free.
    for (size_t i = 0; i < record.answers.size(); ++i) {
        // Each card is closed with the back key, and given time to go, before the next clue is
        // asked for.
        Click("ButtonClue");
        Step(20);
        EXPECT_FALSE(ComponentOf(State(), "DefinitionCardScript")["definition"].empty());
        game->Send(R"({"cmd":"key","key":"back"})");
        Step(30);
    }
    Click("ButtonClue");
    Step(20);
    json state = State();
    EXPECT_TRUE(ShowsText(state, "Every word left has had its clue"));
    EXPECT_FALSE(ComponentOf(state, "DefinitionCardScript")["definition"].empty());
    Saved s = KillAndRead(level);
    // With four answers this is 1000 - 100 - 200 = 700; the two refused clicks add nothing. The
    // cast keeps the sum signed.
    EXPECT_EQ(s.coins, 1000 - 100 - 50 * int(record.answers.size()));
    EXPECT_EQ(s.clues, std::string(record.answers.size(), '1'));
}

TEST_F(HintsAutomation, AnythingButTheBubbleOrEnterWithdrawsTheOffer) {
    const Address level = FirstLevelWhere(Shapes()[0].fits);
    const Record record = LevelRecord(level);
    // An empty `commands` stands for the drag, which needs the player helper instead of a single
    // protocol line.
    struct Case {
        const char* what;
        std::vector<std::string> commands;
        bool bought;
    };
    const std::string shuffle = R"({"cmd":"click","name":"ButtonShuffle"})";
    for (const Case& c : std::vector<Case>{
             {"Enter", {R"({"cmd":"key","key":"enter"})"}, true},
             {"the back key", {R"({"cmd":"key","key":"back"})"}, false},
             {"a letter typed", {R"({"cmd":"key","key":"q"})"}, false},
             {"a tap elsewhere", {shuffle}, false},
             {"a drag on the wheel", {}, false},
         }) {
        SCOPED_TRACE(c.what);
        Fresh(1000, level);
        OpenLevel(level);
        Click("Line0/Cell1");
        EXPECT_EQ(ComponentOf(State(), "ChosenLetterScript")["isOffering"], true);
        for (const auto& command : c.commands)
            EXPECT_EQ(game->Send(command)["ok"], true);
        if (c.commands.empty()) player->Spell(record.answers.back());
        Step(20);
        json state = State();
        EXPECT_EQ(ComponentOf(state, "ChosenLetterScript")["isOffering"], false);
        EXPECT_EQ(ComponentOf(state, "DialogController")["current"], "")
            << "the back key that withdraws the offer opens no menu";
        Saved s = KillAndRead(level);
        EXPECT_EQ(s.coins, c.bought ? 850 : 1000);
        const std::string untouched(record.answers[0].size(), '0');
        std::string bought = untouched;
        bought[1] = '1';
        // A save without progress counts as all cells hidden. Only Enter pays the 150 and shows
        // cell 1, so a four-letter line then reads "0100".
        EXPECT_EQ(s.progress.empty() ? untouched : s.progress[0], c.bought ? bought : untouched);
    }
}

TEST_F(HintsAutomation, ByKeyAFocusedLineOffersItsFirstHiddenLetterAndEnterBuysIt) {
    const Address level = FirstLevelWhere(Shapes()[0].fits);
    const Record record = LevelRecord(level);
    Fresh(1000, level);
    OpenLevel(level);
    auto focused = [&] { return ComponentOf(State(), "KeyboardFocus")["focused"]; };
    // The limit of 12 presses ends the loop if the ring never gets to the line; the assertion
    // after it then stops the test.
    for (int tab = 0; tab < 12 && focused() != "Line0"; ++tab)
        game->Send(R"({"cmd":"key","key":"tab"})");
    ASSERT_EQ(focused(), "Line0");
    game->Send(R"({"cmd":"key","key":"enter"})");
    json offer = ComponentOf(State(), "ChosenLetterScript");
    EXPECT_EQ(offer["isOffering"], true);
    EXPECT_EQ(offer["cell"], 0);
    // The offer moves the focus to its own button, which is why a second Enter buys without
    // another Tab.
    EXPECT_EQ(focused(), "ButtonConfirmLetter");
    game->Send(R"({"cmd":"key","key":"enter"})");
    EXPECT_EQ(focused(), "Line0") << "the focus comes back to the line";
    Saved s = KillAndRead(level);
    EXPECT_EQ(s.coins, 850);
    ASSERT_FALSE(s.progress.empty());
    EXPECT_EQ(s.progress[0], "1" + std::string(record.answers[0].size() - 1, '0'));
}

}  // namespace
}  // namespace ww::test
