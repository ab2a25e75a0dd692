/*
 * Checks the list of words a player has found: adding, selecting and surviving damage in storage.
 * Add puts a word into the book and saves it at once, so the tests check the result by loading a
 * second book instead of calling a save. The words are spread over numbered entries, word_book_0
 * onwards, each encrypted on its own, which limits both what a find rewrites and what a damaged
 * entry can lose.
 */
#include "game/definitions/WordBook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "storage/CSecurePrefs.h"
#include "support/EngineFixture.h"

namespace ww::game {
namespace {

using storage::CSecurePrefs;

class WordBookTest : public test::EngineFixture {
  protected:
    static std::vector<std::string> Words(const WordBook& book, std::string_view prefix,
                                          bool alphabetical) {
        std::vector<std::string> out;
        // Select returns positions in entries(), not words, so they are looked up in the same
        // book.
        for (std::size_t i : book.Select(prefix, alphabetical))
            out.push_back(book.entries()[i].word);
        return out;
    }
};

TEST_F(WordBookTest, KeepsEachWordOnceInTheOrderFoundAcrossLoads) {
    WordBook book = WordBook::Load();
    EXPECT_TRUE(book.Add({"tar", WordKind::Answer, "World_0/SubWorld_0/Level_0"}));
    EXPECT_TRUE(book.Add({"ART", WordKind::Extra, "Daily/20811"}));
    // Words are compared without regard to case, and the first find wins: the entry keeps its kind
    // Answer and Level_0.
    EXPECT_FALSE(book.Add({"Tar", WordKind::Extra, "World_0/SubWorld_0/Level_1"}));
    EXPECT_TRUE(book.Add({"RAT", WordKind::Answer, ""}));

    const WordBook again = WordBook::Load();
    EXPECT_EQ(again.entries(),
              (std::vector<BookEntry>{{"TAR", WordKind::Answer, "World_0/SubWorld_0/Level_0"},
                                      {"ART", WordKind::Extra, "Daily/20811"},
                                      {"RAT", WordKind::Answer, ""}}));
    EXPECT_TRUE(again.Contains("art"));
    // Saved encrypted, like every other record of play.
    EXPECT_EQ(services().prefs().GetString("word_book_0", "").find("TAR"), std::string::npos);
}

TEST_F(WordBookTest, SelectsByFirstLettersInEitherOrder) {
    WordBook book = WordBook::Load();
    for (const char* word : {"TEA", "ATE", "EAT", "TEAR", "RATE", "TAR"})
        book.Add({word, WordKind::Answer, ""});
    struct Case {
        const char* prefix;
        bool alphabetical;
        std::vector<std::string> words;
    };
    // The prefix matches in any letter case, and an empty one selects every word. In A-Z order a
    // word comes before its longer forms, TEA before TEAR; a prefix longer than the word, such as
    // TEARS, does not match it.
    for (const auto& c : std::vector<Case>{
             {"", false, {"TEA", "ATE", "EAT", "TEAR", "RATE", "TAR"}},
             {"", true, {"ATE", "EAT", "RATE", "TAR", "TEA", "TEAR"}},
             {"t", false, {"TEA", "TEAR", "TAR"}},
             {"TE", true, {"TEA", "TEAR"}},
             {"tear", true, {"TEAR"}},
             {"TEARS", true, {}},
             {"X", false, {}},
         }) {
        SCOPED_TRACE(std::string(c.prefix) + (c.alphabetical ? " A-Z" : " found"));
        EXPECT_EQ(Words(book, c.prefix, c.alphabetical), c.words);
    }
}

TEST_F(WordBookTest, ALongBookFillsPagesAndAFindRewritesOnlyTheLast) {
    WordBook book = WordBook::Load();
    std::vector<std::string> words;
    for (std::size_t i = 0; i < WordBook::WORDS_PER_PAGE + 3; ++i) {
        std::string word;
        // Writes i in base 26 with the lowest digit first, padded with A to three letters: 0 gives
        // AAA, 1 gives BAA, 27 gives BBA. All words differ, so no Add is refused as a duplicate
        // and the page counts hold.
        for (std::size_t n = i; word.size() < 3 || n; n /= 26)
            word += char('A' + n % 26);
        words.push_back(word);
        ASSERT_TRUE(book.Add({word, WordKind::Extra, ""}));
    }
    // Page 0 is full by now and page 1 holds three words, so LAST belongs on page 1 and the stored
    // text of page 0 must stay the same.
    const std::string firstPage = services().prefs().GetString("word_book_0", "");
    book.Add({"LAST", WordKind::Answer, ""});
    EXPECT_EQ(services().prefs().GetString("word_book_0", ""), firstPage);
    EXPECT_TRUE(services().prefs().HasKey("word_book_1"));
    EXPECT_FALSE(services().prefs().HasKey("word_book_2"));
    const WordBook again = WordBook::Load();
    ASSERT_EQ(again.entries().size(), words.size() + 1);
    EXPECT_EQ(again.entries().back().word, "LAST");
    // The first word of the second page shows that nothing is lost or doubled where the pages
    // meet.
    EXPECT_EQ(again.entries()[WordBook::WORDS_PER_PAGE].word, words[WordBook::WORDS_PER_PAGE]);
}

TEST_F(WordBookTest, ADamagedPageCostsOnlyItsWordsAndIsNeverOverwritten) {
    WordBook book = WordBook::Load();
    book.Add({"TAR", WordKind::Answer, ""});
    struct Case {
        const char* name;
        const char* page1;  // plain, as no encrypted entry reads
        std::vector<std::string> words;
    };
    // In the first case page 1 cannot be read at all, so just TAR from page 0 is left before NEW
    // is added. In the second the page decrypts and its one good piece, RAT, is kept.
    for (const auto& c : std::vector<Case>{
             {"not encrypted", "not base64!", {"TAR", "NEW"}},
             {"damaged pieces", nullptr, {"TAR", "RAT", "NEW"}},
         }) {
        SCOPED_TRACE(c.name);
        if (c.page1) {
            services().prefs().SetString("word_book_1", c.page1);
        } else {
            // Encrypted properly, so the damage is in the pieces: among them a lone letter with no
            // word, a word with a digit in it and one made of tabs.
            CSecurePrefs::SetString("word_book_1", "aRAT|x12|a|eR4T|a" + std::string(3, '\t'));
        }
        engine::LogCapture log;
        WordBook loaded = WordBook::Load();
        EXPECT_TRUE(log.Contains("word_book_1"));
        ASSERT_TRUE(loaded.Add({"NEW", WordKind::Answer, ""}));
        std::vector<std::string> words;
        // Loads once more, so NEW counts only if it really reached storage.
        const WordBook reread = WordBook::Load();
        for (const auto& e : reread.entries())
            words.push_back(e.word);
        EXPECT_EQ(words, c.words);
        if (c.page1) {
            // The unreadable text must still be there, so NEW has to have been saved on another
            // page.
            EXPECT_EQ(services().prefs().GetString("word_book_1", ""), c.page1);
        }
        // Removes the pages this case wrote and leaves TAR on page 0. If NEW stayed behind, Add
        // would refuse it as a duplicate in the next case.
        for (const char* key : {"word_book_1", "word_book_2"})
            CSecurePrefs::DeleteKey(key);
    }
}

}  // namespace
}  // namespace ww::game
