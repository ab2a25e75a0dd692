/*
 * Checks which word gets a clue, what a clue costs and what text it shows. The fixture points the
 * engine's resources at a small definitions file, and Clues then loads a level and puts a
 * ClueScript on its board. A click runs from NextLine through the ruby balance to the saved clue
 * string, which a later scene turns back into marks on the lines. Balance and clue string are
 * stored outside the scene, so tests that build several scenes set or clear them explicitly.
 */
#include "game/definitions/ClueScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "../board/BoardTestKit.h"
#include "framework/DialogController.h"
#include "game/definitions/WordDefinitions.h"
#include "game/rewards/CurrencyController.h"
#include "storage/CSecurePrefs.h"
#include "storage/Prefs.h"

namespace ww::game {
namespace {

namespace fs = std::filesystem;
using namespace testkit;
using storage::Prefs;

// A definitions file of our own: ZZZ has none, and CAT's and RAN's senses name their words.
constexpr const char* DEFINITIONS = R"({
  "cat": [{"pos": "noun", "lemma": "cat", "senses": ["a Cat, or a kitten", "wildcats; to locate"]}],
  "ox": [{"pos": "noun", "lemma": "ox", "senses": ["a castrated bull"]}],
  "ran": [{"pos": "verb", "lemma": "run", "senses": ["to run fast; `run' away", "ran off; runner"]}],
  "emu": [{"pos": "noun", "lemma": "emu", "senses": ["a large bird"]}]
})";

class ClueScriptTest : public BoardFixture {
  protected:
    // The random number in the name keeps test processes running at the same time out of each
    // other's folder.
    ClueScriptTest() {
        std::random_device entropy;
        assets_ = fs::path(::testing::TempDir()) / ("ww_clues_" + std::to_string(entropy()));
        fs::create_directories(assets_);
        std::ofstream(assets_ / WordDefinitions::RESOURCE) << DEFINITIONS;
        services().resources.SetRoot(assets_);
    }
    ~ClueScriptTest() override {
        // The engine uses the folder as its resources root, so it is reset before the folder goes.
        // The error code keeps a failed removal from throwing out of a destructor.
        ResetEngine();
        std::error_code ignored;
        fs::remove_all(assets_, ignored);
    }
    // Adds a new ClueScript on every call, so a test that calls it again builds a new scene first;
    // otherwise the same board would carry two. Refusals are collected in the fixture and survive
    // the scene.
    ClueScript& Clues(const std::string& answers) {
        LoadLevel(answers);
        auto& clue = board->gameObject().AddComponent<ClueScript>();
        clue.board = board;
        clue.noClueText = "none";
        clue.onRefused = [this](const std::string& why) { refusals.push_back(why); };
        return clue;
    }

    std::vector<std::string> refusals;

  private:
    fs::path assets_;
};

TEST_F(ClueScriptTest, CluesGoShortestFirstSkipWordsWithoutOneAndArePaidOnce) {
    ClueScript& clue = Clues("cat|zz|ran|ox|emu");
    board->CheckAnswer("EMU");
    CurrencyController::SetBalance(1000);
    // ZZ is shortest but has no definition; EMU is solved; CAT comes before RAN.
    const std::vector<int> order{3, 0, 2};
    // One character per answer in level order, 1 where a clue was given. The string grows from
    // 00000 to 00010 (OX), 10010 (CAT) and 10110 (RAN).
    std::string saved(5, '0');
    for (int expected : order) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(clue.NextLine(), expected);
        clue.OnClick();
        saved[size_t(expected)] = '1';
        EXPECT_EQ(Prefs::GetClues(0, 0, 0), saved);
        EXPECT_TRUE(Line(size_t(expected)).isClued);
    }
    // Three clues at 50 rubies each leave 850.
    EXPECT_EQ(CurrencyController::GetBalance(), 1000 - 50 * int(order.size()));
    EXPECT_EQ(Prefs::GetNumHint(0, 0, 0), int(order.size()));

    // Nothing new to give: nothing is charged.
    EXPECT_EQ(clue.NextLine(), -1);
    clue.OnClick();
    EXPECT_EQ(CurrencyController::GetBalance(), 1000 - 50 * int(order.size()));

    // A new scene for the same level marks the same lines.
    BuildScene();
    ClueScript& again = Clues("cat|zz|ran|ox|emu");
    again.ApplyMarks();
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(Line(i).isClued, saved[i] == '1') << i;
    // EMU has a definition but no clue, so -1 here also depends on its being known as solved in
    // the new scene.
    EXPECT_EQ(again.NextLine(), -1);
}

TEST_F(ClueScriptTest, RefusalsAndTheShopChargeNothing) {
    struct Case {
        const char* name;
        std::string answers;
        std::string saved;  // clues given before
        int balance;
        bool shop;
        std::vector<std::string> refusals;
    };
    for (const auto& c : std::vector<Case>{
             {"short of rubies", "cat|ox", "", 49, true, {}},
             {"no word has a definition", "zz|zzz", "", 1000, false, {"none"}},
             {"every clue given", "cat|ox", "11", 1000, false, {}},  // shown again, free
             {"saved clues of another board", "cat|ox", "111", 1000, false, {}},
         }) {
        SCOPED_TRACE(c.name);
        BuildScene();
        refusals.clear();
        // SetClues is skipped for a case without saved clues, so the string left by the case
        // before has to go.
        storage::CSecurePrefs::DeleteKey(Prefs::LevelKey("clues_given_", 0, 0, 0));
        if (!c.saved.empty()) Prefs::SetClues(0, 0, 0, c.saved);
        ClueScript& clue = Clues(c.answers);
        CurrencyController::SetBalance(c.balance);
        clue.OnClick();
        // Holds for the last case alone. Its saved string has three characters for a board of two
        // words, so it is not taken as clues for this board, and the click buys one and leaves
        // 950. A string of the right length, 11, means both clues are already paid for.
        const bool paid = c.saved.size() != 2 && !c.shop && c.refusals.empty();
        EXPECT_EQ(CurrencyController::GetBalance(), paid ? c.balance - 50 : c.balance);
        EXPECT_EQ(framework::DialogController::instance->current() != nullptr, c.shop);
        EXPECT_EQ(refusals, c.refusals);
        Frames(1);
    }
}

TEST_F(ClueScriptTest, AClueNeverSpellsItsWordOrWhatItComesFrom) {
    Clues("cat|ran");
    struct Case {
        std::string answer;
        size_t senses;
        std::vector<DefinitionCardScript::Block> blocks;
    };
    // The answer and its lemma are blanked in any letter case, and longer words built on them
    // disappear whole: wildcats for CAT, and runner for RAN through its lemma run. Yet locate
    // stays, though it contains the letters cat. Senses are numbered when more than one is shown,
    // and a word without a definition gives no blocks.
    for (const auto& c : std::vector<Case>{
             {"CAT", 2, {{"noun", "1. a ___, or a kitten\n2. ___; to locate"}}},
             {"CAT", 1, {{"noun", "a ___, or a kitten"}}},
             {"RAN", 2, {{"verb", "1. to ___ fast; `___' away\n2. ___ off; ___"}}},
             {"ZZZ", 2, {}},
         }) {
        SCOPED_TRACE(c.answer + " " + std::to_string(c.senses));
        auto blocks = ClueScript::ClueBlocks(c.answer, c.senses);
        ASSERT_EQ(blocks.size(), c.blocks.size());
        for (size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(blocks[i].heading, c.blocks[i].heading);
            EXPECT_EQ(blocks[i].senses, c.blocks[i].senses);
        }
    }
}

}  // namespace
}  // namespace ww::game
