// The book of words: every answer and extra word the player has spelt, once each, in the
// order first found, with the board it was found on. It is kept in the encrypted store in
// pages of WORDS_PER_PAGE words ("word_book_0", "word_book_1", ...): a find rewrites only the
// last page, so a find costs the same however long the book grows. A damaged page is logged
// and left out (its words go in again when found again); the pages after it still read, and
// new words go to a page after the damaged one, which is never overwritten. Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace ww::game {

enum class WordKind { Answer, Extra };

struct BookEntry {
    std::string word;  // upper case
    WordKind kind = WordKind::Answer;
    // The board: "World_0/SubWorld_1/Level_5", or "Daily/<day number>"; empty when unknown.
    std::string where;

    bool operator==(const BookEntry&) const = default;
};

class WordBook {
  public:
    static constexpr const char* PAGE_PREFIX = "word_book_";
    static constexpr std::size_t WORDS_PER_PAGE = 512;

    static WordBook Load();

    const std::vector<BookEntry>& entries() const { return entries_; }
    bool Contains(std::string_view word) const;
    // Adds a word not in the book yet and writes its page; false when it was there already.
    bool Add(BookEntry entry);
    // The entries whose word starts with `prefix` (any letter case), by index: in the order
    // found, or alphabetically.
    std::vector<std::size_t> Select(std::string_view prefix, bool alphabetical) const;

    // "World_0/SubWorld_1/Level_5" or "Daily/20811" for the board in play.
    static std::string CurrentBoard();
    static const char* KindName(WordKind kind);  // "answer", "extra"

  private:
    void WritePage(std::size_t page) const;

    std::vector<BookEntry> entries_;
    std::unordered_set<std::string> words_;
    std::size_t lastPage_ = 0;         // where the next word goes
    std::size_t lastPageFirst_ = 0;    // its first entry
    std::size_t lastPageEntries_ = 0;  // its entries so far
};

}  // namespace ww::game
