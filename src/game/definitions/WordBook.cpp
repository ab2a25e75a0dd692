/*
 * Keeps the player's found words in memory and in numbered pages of the encrypted store. Load
 * reads the pages in order and rebuilds both the entry list and the set that guards against
 * duplicates, along with the fields that describe the last page. Add relies on those fields to
 * decide whether a word joins that page or starts a new one, then has WritePage store the page
 * again. Select and Contains only read the memory copy.
 */
#include "game/definitions/WordBook.h"

#include <algorithm>

#include "engine/Ascii.h"
#include "engine/Log.h"
#include "game/board/UtilsScript.h"
#include "game/daily/DailyPuzzle.h"
#include "storage/CSecurePrefs.h"
#include "storage/ListCodec.h"

namespace ww::game {

using storage::CSecurePrefs;

namespace {

// A page is a list of pieces split by '|', each a kind mark, the word and, when known, '@' and the
// board: "aCAT@World_0/SubWorld_1/Level_5|eDOG".
constexpr char ANSWER_MARK = 'a';
constexpr char EXTRA_MARK = 'e';
constexpr char WHERE_MARK = '@';
constexpr char SPLIT = '|';

std::string PageKey(std::size_t page) {
    return WordBook::PAGE_PREFIX + std::to_string(page);
}

// Allowing nothing but A to Z also keeps '|' and '@' out of words, which the page format needs to
// be read back. Lower case fails, so Add raises the case first.
bool IsWord(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

WordBook WordBook::Load() {
    WordBook book;
    std::size_t page = 0;
    // Pages are numbered without gaps, so the first missing key ends the book.
    for (; CSecurePrefs::HasKey(PageKey(page)); ++page) {
        auto text = CSecurePrefs::TryGetString(PageKey(page));
        if (!text.ok()) {
            engine::Log::Error("WordBook: " + PageKey(page) + ": " + text.error() +
                               "; its words are left out");
            continue;
        }
        book.lastPageFirst_ = book.entries_.size();
        book.lastPageEntries_ = 0;
        const std::vector<std::string> pieces =
            storage::DecodeList<std::string>(text.value(), SPLIT).value_or({});
        for (const std::string& piece : pieces) {
            const std::size_t at = piece.find(WHERE_MARK);
            // The length stops before the '@': in "aCAT@Daily/7" it stands at 4, so 3 characters
            // from position 1 give "CAT". Without one, the rest of the piece is the word.
            const std::string word = piece.substr(1, at == std::string::npos ? at : at - 1);
            const char mark = piece[0];
            if ((mark != ANSWER_MARK && mark != EXTRA_MARK) || !IsWord(word)) {
                engine::Log::Error("WordBook: " + PageKey(page) + " holds \"" +
                                   piece.substr(0, 24) + "\", no word; left out");
                continue;
            }
            ++book.lastPageEntries_;  // its place stays taken when the page is written again
            if (!book.words_.insert(word).second) continue;
            book.entries_.push_back(
                {word, mark == ANSWER_MARK ? WordKind::Answer : WordKind::Extra,
                 at == std::string::npos ? std::string() : piece.substr(at + 1)});
        }
        book.lastPage_ = page;
    }
    // A damaged last page is kept as it is: new words start the page after it.
    if (page > 0 && book.lastPage_ != page - 1) {
        book.lastPage_ = page;
        book.lastPageFirst_ = book.entries_.size();
        book.lastPageEntries_ = 0;
    }
    return book;
}

bool WordBook::Contains(std::string_view word) const {
    return words_.count(engine::ascii::Upper(word)) > 0;
}

bool WordBook::Add(BookEntry entry) {
    entry.word = engine::ascii::Upper(entry.word);
    if (!IsWord(entry.word)) {
        engine::Log::Error("WordBook: \"" + entry.word.substr(0, 24) + "\" is no word; not kept");
        return false;
    }
    if (!words_.insert(entry.word).second) return false;
    // The where text is ours, but a separator in it would split the page.
    std::replace(entry.where.begin(), entry.where.end(), SPLIT, '_');
    // Must come before the entry is appended, so that `lastPageFirst_` is the new entry's own
    // index: with 512 entries on a full page 0, the next word opens page 1 with first entry 512.
    if (lastPageEntries_ >= WORDS_PER_PAGE) {
        ++lastPage_;
        lastPageFirst_ = entries_.size();
        lastPageEntries_ = 0;
    }
    entries_.push_back(std::move(entry));
    ++lastPageEntries_;
    WritePage(lastPage_);
    return true;
}

// The text is built from `lastPageFirst_` to the end of the entries whatever `page` says, so only
// the last page may be passed.
void WordBook::WritePage(std::size_t page) const {
    std::string text;
    for (std::size_t i = lastPageFirst_; i < entries_.size(); ++i) {
        const BookEntry& e = entries_[i];
        if (!text.empty()) text += SPLIT;
        text += e.kind == WordKind::Answer ? ANSWER_MARK : EXTRA_MARK;
        text += e.word;
        if (!e.where.empty()) text += WHERE_MARK + e.where;
    }
    CSecurePrefs::SetString(PageKey(page), text);
}

std::vector<std::size_t> WordBook::Select(std::string_view prefix, bool alphabetical) const {
    const std::string upper = engine::ascii::Upper(prefix);
    std::vector<std::size_t> out;
    // An empty prefix matches every entry, and a word shorter than the prefix never matches, as
    // substr gives just the word: "CA" keeps "CAT" but not "C".
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (std::string_view(entries_[i].word).substr(0, upper.size()) == upper) out.push_back(i);
    // Words are unique in the book, so there are no ties and the unstable sort still gives one
    // fixed order.
    if (alphabetical)
        std::sort(out.begin(), out.end(), [this](std::size_t a, std::size_t b) {
            return entries_[a].word < entries_[b].word;
        });
    return out;
}

std::string WordBook::CurrentBoard() {
    const BoardAddress board = DailyPuzzle::CurrentBoard();
    if (board.world == DailyPuzzle::WORLD) return "Daily/" + std::to_string(board.level);
    return UtilsScript::LevelPath(board.world, board.subWorld, board.level);
}

const char* WordBook::KindName(WordKind kind) {
    return kind == WordKind::Answer ? "answer" : "extra";
}

}  // namespace ww::game
