// The shipped catalogue (assets/levels.json) against every rule a player would notice broken:
// a level that cannot be finished, a repeated letter set, an offensive word, a first wheel
// that spells the answer, a board too crowded to read, a wheel that grows too slowly, an
// answer met again a few levels later. The daily puzzles (assets/daily.json, "Daily_0" to
// "Daily_365") are held to the same rules where they apply, at middle difficulty, and never
// use the letters of a level. The rules that need the SCOWL word lists run in
// tools/levelgen/check_wordlists.py, called from the last test of each suite.
// WW_LEVELS_JSON and WW_DAILY_JSON name other files to check (freshly generated ones, say).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sdl/FontLibrary.h"
#include "framework/PluginExtension.h"
#include "game/board/ConstScript.h"
#include "game/board/LevelCatalogue.h"
#include "game/board/UtilsScript.h"

namespace ww::game {
namespace {

namespace fs = std::filesystem;

// Loads the two puzzle files into lists of records and reports every broken rule as a line of
// text. The check functions take such a list and return their problems instead of asserting, so
// the same function serves the levels and the daily puzzles, and one run shows many faults
// together. Shipped reads and splits a file once per suite, in the order of the expected
// addresses, and the position in that list is what the pacing and repetition rules count by. The
// fixtures hold the loaded files in static pointers, and each test passes a problem list to
// ExpectNone, which fails with the file named.
const fs::path TOOL_DIR = fs::path(WW_TEST_SOURCE_DIR) / "tools" / "levelgen";

// A variable that is set but empty counts as unset, so the file in the assets folder is used.
fs::path FileOr(const char* variable, const char* name) {
    const char* other = std::getenv(variable);
    return other && *other ? fs::path(other) : fs::path(WW_TEST_ASSETS_DIR) / name;
}

fs::path LevelsFile() {
    return FileOr("WW_LEVELS_JSON", "levels.json");
}
fs::path DailyFile() {
    return FileOr("WW_DAILY_JSON", "daily.json");
}

constexpr int DAILY_PUZZLES = 366;

// A file that cannot be opened gives an empty string and no error here. Callers notice it later:
// an empty text is no JSON object, and an empty word file gives an empty set.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An empty list gives no pieces at all, but a stray separator gives an empty piece: "cat||dog"
// becomes "cat", "" and "dog", and "cat|" becomes "cat" and "". These are kept on purpose of the
// checks, since IsWord then rejects them.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> out;
    if (list.empty()) return out;
    std::size_t start = 0;
    while (true) {
        std::size_t end = list.find('|', start);
        // In the last piece `end` is npos, so the count is far too large and substr cuts it at the
        // end of the string.
        out.push_back(list.substr(start, end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

// Also the guard for Formable, which indexes an array by letter and so needs nothing but 'a' to
// 'z'.
bool IsWord(const std::string& w) {
    return w.size() >= 3 &&
           std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Counts the letters on the wheel, then takes one away for each letter of the word; a count below
// zero means the word needs a letter more often than the wheel has it. "see" fails on "set": the
// single 'e' goes from 1 to 0 to -1. Both strings must hold only 'a' to 'z', or the index leaves
// the array.
bool Formable(const std::string& word, const std::string& letters) {
    std::array<int, 26> left{};
    for (char c : letters)
        ++left[static_cast<std::size_t>(c - 'a')];
    for (char c : word)
        if (--left[static_cast<std::size_t>(c - 'a')] < 0) return false;
    return true;
}

// Words separated by white space, '#' to the end of a line a comment.
std::set<std::string> ReadWordFile(const fs::path& path) {
    std::set<std::string> words;
    std::istringstream lines(ReadFile(path));
    std::string line;
    while (std::getline(lines, line)) {
        // Without a '#', find gives npos and substr keeps the whole line.
        std::istringstream tokens(line.substr(0, line.find('#')));
        std::string word;
        while (tokens >> word)
            words.insert(word);
    }
    return words;
}

// A record with its address; a daily puzzle has world -1 and its day as `level`, the seed of
// its first wheel.
struct Level {
    std::string path;
    int world, subWorld, level;
    // The base letters in catalogue order. The order shown on the wheel is worked out from them in
    // FirstWheelProblems.
    std::string word;
    std::vector<std::string> answers;
    std::vector<std::string> validWords;
};

// The cell side of the board for answers of these lengths, by the board's own arithmetic:
// one column up to 4 answers, two up to 10, three beyond; each column as wide as its bottom
// answer.
float CellSize(const std::vector<std::string>& answers, float width, float height) {
    const float cellGap = ConstScript::CELL_GAP_COEF;
    const float colGap = ConstScript::COL_GAP_COEF;
    int n = static_cast<int>(answers.size());
    int cols = n <= 4 ? 1 : n <= 10 ? 2 : 3;
    // Rounds up, and columns are filled from the first: 7 answers in 2 columns give 4 rows, so the
    // columns hold 4 and 3.
    int rows = (n + cols - 1) / cols;
    // Sum of the column widths in cells. With 7 answers in 4 rows the loop adds the length of
    // answers[3], the bottom of the full column.
    int s = 0;
    for (int k = 1; k * rows <= n; ++k)
        s += static_cast<int>(answers[k * rows - 1].size());
    // The last column is not full, so its bottom answer is the last of the list: answers[6] in the
    // example of 7.
    if (n % cols != 0) s += static_cast<int>(answers[n - 1].size());
    if (cols > 1) {
        // Solves the total width for the cell side. In units of that side there are s cells, a
        // cell gap between neighbours within a column (s - cols in all) and cols - 1 column gaps.
        // The smaller of the width and height limits wins.
        float size = width / ((cols - 1) * colGap + (s - cols) * cellGap + s);
        return std::min(size, height / ((rows + 1) * cellGap + rows));
    }
    // A single column has a column gap above and below in place of the outer cell gaps, so the
    // height has rows - 1 cell gaps and two column gaps.
    float size = height / ((rows - 1) * cellGap + rows + 2 * colGap);
    return std::min(size, width / ((s - 1) * cellGap + s));
}

std::vector<std::string> RecordShapeProblems(const nlohmann::json& json) {
    std::vector<std::string> problems;
    for (const auto& [path, value] : json.items()) {
        // Three members that include these three names leave no room for a fourth or a misspelt
        // one.
        if (!value.is_object() || value.size() != 3 || !value.contains("word") ||
            !value.contains("answers") || !value.contains("validWords")) {
            problems.push_back(path + ": not {word, answers, validWords}");
            // The field loop reads the members through a const reference, where a missing key must
            // not be looked up with [].
            continue;
        }
        for (const char* field : {"word", "answers", "validWords"})
            if (!value[field].is_string())
                problems.push_back(path + ": " + field + " is not a string");
    }
    return problems;
}

// Compares both ways: a key outside the expected list is reported as well as an expected key the
// file lacks.
std::vector<std::string> PathProblems(const nlohmann::json& json,
                                      const std::vector<std::string>& expected) {
    std::vector<std::string> problems;
    std::set<std::string> known(expected.begin(), expected.end());
    for (const auto& [path, value] : json.items())
        if (!known.count(path)) problems.push_back(path + ": not an expected key");
    for (const std::string& path : expected)
        if (!json.contains(path)) problems.push_back(path + ": missing");
    return problems;
}

// Covers form alone; whether a word fits its wheel is left to FinishProblems. Empty pieces from
// Split are caught here, as they are shorter than three letters.
std::vector<std::string> WordProblems(const std::vector<Level>& levels) {
    std::vector<std::string> problems;
    for (const Level& l : levels) {
        if (!IsWord(l.word)) problems.push_back(l.path + ": wheel \"" + l.word + "\"");
        if (l.answers.empty()) problems.push_back(l.path + ": no answers");
        for (const auto* list : {&l.answers, &l.validWords})
            for (const std::string& w : *list)
                if (!IsWord(w)) problems.push_back(l.path + ": word \"" + w + "\"");
    }
    return problems;
}

// Words or wheels that fail IsWord are passed over in the letter check, because WordProblems
// reports them and Formable cannot take them.
std::vector<std::string> FinishProblems(const std::vector<Level>& levels) {
    std::vector<std::string> problems;
    for (const Level& l : levels) {
        auto fail = [&](const std::string& what) { problems.push_back(l.path + ": " + what); };
        bool hasBase = false;
        for (const auto* list : {&l.answers, &l.validWords})
            for (const std::string& w : *list)
                if (IsWord(w) && IsWord(l.word) && !Formable(w, l.word))
                    fail("\"" + w + "\" cannot be formed from \"" + l.word + "\"");
        // Comparing lengths is enough: an answer as long as the wheel that can also be formed from
        // it must use each letter.
        for (const std::string& a : l.answers)
            hasBase |= a.size() == l.word.size();
        if (!hasBase) fail("no answer uses every letter of \"" + l.word + "\"");

        // A set drops duplicates, so a smaller size than the list's means a word stands there
        // twice.
        std::set<std::string> answers(l.answers.begin(), l.answers.end());
        std::set<std::string> valid(l.validWords.begin(), l.validWords.end());
        if (answers.size() != l.answers.size()) fail("an answer appears twice");
        if (valid.size() != l.validWords.size()) fail("a valid word appears twice");
        for (const std::string& a : answers)
            if (valid.count(a)) fail("\"" + a + "\" is an answer and a valid word");
        // Shorter first, then alphabetical: "tea", "ate" is out of order, and "ate", "tea", "seat"
        // is right. CellSize depends on this order when it takes the bottom answer of a column as
        // its widest.
        auto boardOrder = [](const std::string& a, const std::string& b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        };
        if (!std::is_sorted(l.answers.begin(), l.answers.end(), boardOrder))
            fail("answers not sorted by length, then alphabetically");
    }
    return problems;
}

// An answer comes back 15 levels later at the soonest, in 12 levels of the catalogue at most,
// and a level holds at most one plural of another of its answers ("cats" beside "cat").
std::vector<std::string> RepeatProblems(const std::vector<Level>& levels) {
    std::vector<std::string> problems;
    std::map<std::string, int> lastSeen;
    std::map<std::string, int> levelsOf;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Level& l = levels[i];
        const int number = static_cast<int>(i) + 1;
        // Through the set, an answer listed twice in one level is not reported as coming back 0
        // levels later, nor counted twice.
        std::set<std::string> answers(l.answers.begin(), l.answers.end());
        std::vector<std::string> plurals;
        for (const std::string& a : answers) {
            auto it = lastSeen.find(a);
            // An answer of level 10 is reported in level 24, a distance of 14, and accepted in
            // level 25. The distance runs from the latest use, as lastSeen is overwritten each
            // time.
            if (it != lastSeen.end() && number - it->second < 15)
                problems.push_back(l.path + ": \"" + a + "\" again " +
                                   std::to_string(number - it->second) + " levels later");
            lastSeen[a] = number;
            ++levelsOf[a];
            // Either ending counts: "cats" beside "cat" by dropping the 's', "boxes" beside "box"
            // by dropping "es". The length tests keep at least one letter in the stem.
            const std::size_t m = a.size();
            if ((m > 1 && a[m - 1] == 's' && answers.count(a.substr(0, m - 1))) ||
                (m > 2 && a.compare(m - 2, 2, "es") == 0 && answers.count(a.substr(0, m - 2))))
                plurals.push_back(a);
        }
        if (plurals.size() > 1)
            problems.push_back(l.path + ": " + std::to_string(plurals.size()) +
                               " plurals of other answers (" + plurals[0] + ", " + plurals[1] +
                               ")");
    }
    for (const auto& [answer, count] : levelsOf)
        if (count > 12)
            problems.push_back("\"" + answer + "\" is an answer of " + std::to_string(count) +
                               " levels");
    return problems;
}

// No letter multiset twice; `seen` holds those of other files that must not be met either.
std::vector<std::string> SharedLetterProblems(const std::vector<Level>& levels,
                                              std::map<std::string, std::string> seen = {}) {
    std::vector<std::string> problems;
    for (const Level& l : levels) {
        std::string key = l.word;
        std::sort(key.begin(), key.end());
        // emplace leaves an existing entry alone, so the message names the first record that had
        // these letters.
        auto [it, fresh] = seen.emplace(key, l.path);
        if (!fresh) problems.push_back(l.path + ": the letters of " + it->second);
    }
    return problems;
}

struct BlockLists {
    std::set<std::string> blocked;
    std::set<std::string> allowed;
};

BlockLists ReadBlockLists() {
    BlockLists lists;
    auto listed = nlohmann::json::parse(ReadFile(TOOL_DIR / "naughty-words" / "en.json"));
    for (const auto& entry : listed) {
        // Entries with spaces, digits or other signs are left out, since they could match no word
        // of 'a' to 'z'. An empty entry must go too: as a substring it would be found in every
        // answer.
        std::string w = entry.get<std::string>();
        if (!w.empty() &&
            std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            lists.blocked.insert(w);
    }
    auto extra = ReadWordFile(TOOL_DIR / "blocklist-extra.txt");
    lists.blocked.insert(extra.begin(), extra.end());
    lists.allowed = ReadWordFile(TOOL_DIR / "allowlist.txt");
    return lists;
}

// Two strengths of check: the wheel word, answers and valid words must not equal a blocked word,
// while answers must not contain one either. The allow list lifts the second check alone, so a
// word that is both blocked and allowed is still reported.
std::vector<std::string> OffensiveProblems(const std::vector<Level>& levels,
                                           const BlockLists& lists) {
    const auto& blocked = lists.blocked;
    std::vector<std::string> problems;
    for (const Level& l : levels) {
        auto fail = [&](const std::string& what) { problems.push_back(l.path + ": " + what); };
        if (blocked.count(l.word)) fail("the wheel word \"" + l.word + "\" is blocked");
        for (const auto* list : {&l.answers, &l.validWords})
            for (const std::string& w : *list)
                if (blocked.count(w)) fail("\"" + w + "\" is blocked");
        for (const std::string& a : l.answers) {
            if (lists.allowed.count(a)) continue;
            for (const std::string& b : blocked)
                if (a.find(b) != std::string::npos)
                    fail("the answer \"" + a + "\" holds \"" + b + "\"");
        }
    }
    return problems;
}

// The wheel first shows a level in the order of 0..n-1 shuffled with the level number (a
// daily puzzle: its day) as seed. Read from slot 0 either way (from any slot, with four letters or
// more) it must not spell an answer that uses every letter, and it never shows a blocked word.
std::vector<std::string> FirstWheelProblems(const std::vector<Level>& levels) {
    // Takes the list unfiltered, unlike ReadBlockLists; the search below skips empty entries
    // itself.
    auto blockedList = nlohmann::json::parse(ReadFile(TOOL_DIR / "naughty-words" / "en.json"));
    std::set<std::string> blocked = ReadWordFile(TOOL_DIR / "blocklist-extra.txt");
    for (const auto& entry : blockedList)
        blocked.insert(entry.get<std::string>());

    std::vector<std::string> problems;
    for (const Level& l : levels) {
        std::size_t n = l.word.size();
        std::vector<int> order(n);
        for (std::size_t i = 0; i < n; ++i)
            order[i] = static_cast<int>(i);
        // The seed is the level's index within its sub-world, so wheels of equal size and equal
        // index get the same order in different sub-worlds. The result stands for the game's first
        // wheel as long as the game shuffles the same start order with the same seed.
        framework::PluginExtension::Shuffle(order, l.level);
        std::string wheel;
        for (int letter : order)
            wheel += l.word[static_cast<std::size_t>(letter)];

        // Answers as long as the wheel, the ones that would be given away.
        std::set<std::string> full;
        for (const std::string& a : l.answers)
            if (a.size() == n) full.insert(a);
        // A wheel of three letters is read from slot 0 alone. Its three starts in two directions
        // are all six orders of the letters, so a stricter rule would leave no wheel that passes.
        std::size_t starts = n >= 4 ? n : 1;
        for (std::size_t s = 0; s < starts; ++s) {
            // Both readings begin at slot s and wrap round. For the wheel "tca" and s = 0 they are
            // "tca" and "tac". Adding n before subtracting i keeps the unsigned index from going
            // below zero.
            std::string forward, backward;
            for (std::size_t i = 0; i < n; ++i) {
                forward += wheel[(s + i) % n];
                backward += wheel[(s + n - i) % n];
            }
            for (const std::string& reading : {forward, backward})
                if (full.count(reading))
                    problems.push_back(l.path + ": the first wheel \"" + wheel + "\" reads \"" +
                                       reading + "\"");
        }
        // Doubling the wheel lets a plain search find words that run over the end: "abcd" becomes
        // "abcdabcd", which holds "dab". Words longer than the wheel are skipped, as they would
        // use a slot twice.
        std::string ring = wheel + wheel;
        std::string ringBack(ring.rbegin(), ring.rend());
        for (const std::string& b : blocked)
            if (!b.empty() && b.size() <= n &&
                (ring.find(b) != std::string::npos || ringBack.find(b) != std::string::npos))
                problems.push_back(l.path + ": the first wheel \"" + wheel + "\" shows \"" + b +
                                   "\"");
    }
    return problems;
}

// Checks both board sizes with the same list, so a level can be reported once for each board and
// rule.
std::vector<std::string> LegibilityProblems(const std::vector<Level>& levels) {
    auto board = nlohmann::json::parse(ReadFile(TOOL_DIR / "board.json"));
    float width = board.at("boardWidth").get<float>();
    float height = board.at("boardHeight").get<float>();
    float minimum = board.at("minCellSize").get<float>();
    // The portrait board, and the smallest board a landscape window gives.
    struct Board {
        const char* name;
        float width, height;
    };
    const Board boards[] = {{"portrait", width, height},
                            {"landscape", board.at("landscapeBoardWidth").get<float>(),
                             board.at("landscapeBoardHeight").get<float>()}};
    // With large letters on, the cell letters grow; the widest capital must still stand
    // inside its cell with a margin, measured with the game's own font.
    float largeLetter =
        board.at("cellFontRatio").get<float>() * board.at("largeLetterScale").get<float>();
    float fill = board.at("maxLetterFill").get<float>();
    engine::sdl::FontLibrary fonts;
    float widest = 0;  // per px of font size
    // Measured at size 100 and divided by 100, which gives a width that can be scaled to the font
    // size of a cell.
    for (char c = 'A'; c <= 'Z'; ++c)
        widest = std::max(widest, fonts.Measure(std::string(1, c), 100, engine::FontWeight::Bold,
                                                engine::FontFace::Default)
                                          .width /
                                      100);
    std::vector<std::string> problems;
    for (const Board& b : boards)
        for (const Level& l : levels) {
            if (l.answers.empty()) continue;
            float size = CellSize(l.answers, b.width, b.height);
            // Written as a negation so that a size that is not a number is reported too, which
            // `size < minimum` would let through.
            if (!(size >= minimum))
                problems.push_back(l.path + ": cells of " + std::to_string(size) + " px on the " +
                                   b.name + " board");
            // The cell side stands on both sides of the comparison and cancels out, apart from
            // rounding. If the font or its ratios are wrong, nearly every level will therefore be
            // listed, not just the crowded ones.
            float letter = widest * size * largeLetter;
            if (!(letter <= size * fill))
                problems.push_back(l.path + ": large letters " + std::to_string(letter) +
                                   " px wide in cells of " + std::to_string(size) + " px on the " +
                                   b.name + " board");
        }
    return problems;
}

// Runs check_wordlists.py with these arguments; skips when the SCOWL lists are absent.
void ExpectWordListsAgree(const std::string& arguments) {
    const char* override = std::getenv("WW_SCOWL_DIR");
    fs::path scowl = override && *override ? fs::path(override) : fs::path("/usr/share/dict/scowl");
    if (!fs::exists(scowl / "english-words.10"))
        GTEST_SKIP() << "the SCOWL word lists are not installed in " << scowl
                     << " (Debian package scowl, installed by scripts/install-deps): the "
                        "word-list rules were not checked";
    // Error output is joined to standard output, so a Python traceback appears in the failure
    // message as well.
    std::string command = "python3 '" + (TOOL_DIR / "check_wordlists.py").string() + "' " +
                          arguments + " --scowl-dir '" + scowl.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr) << "cannot run " << command;
    std::string output;
    std::array<char, 4096> buffer;
    // Reads to the end before closing, so the script can write all it has to say and is not cut
    // off by a closed pipe.
    while (std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), got);
    int status = pclose(pipe);
    // pclose returns a wait status, not an exit code. The code may be read from it only after a
    // normal exit, so an end by signal is told apart first.
    ASSERT_TRUE(WIFEXITED(status)) << command << "\n" << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << command << "\n" << output;
}

// A shipped file read once for a whole suite.
struct Shipped {
    // The order of these members matters: `text` is read from `file` and `json` is parsed from
    // `text`, and members are initialised in the order of declaration.
    fs::path file;
    std::string text;
    nlohmann::json json;
    std::vector<Level> levels;  // the records at the expected keys, in their order

    // Parsing is told not to throw. Broken or missing JSON gives a value that is no object,
    // `levels` stays empty, and the fixtures' SetUp reports it.
    Shipped(fs::path path, const std::vector<Level>& addresses)
        : file(std::move(path)),
          text(ReadFile(file)),
          json(nlohmann::json::parse(text, nullptr, false)) {
        if (!json.is_object()) return;
        for (Level l : addresses) {
            auto it = json.find(l.path);
            // An absent record is left out and the later ones move up a place. Tests that number
            // levels by position therefore also check the total.
            if (it == json.end() || !it->is_object()) continue;
            l.word = it->value("word", "");
            l.answers = Split(it->value("answers", ""));
            l.validWords = Split(it->value("validWords", ""));
            levels.push_back(std::move(l));
        }
    }

    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const Level& l : levels)
            out.push_back(l.path);
        return out;
    }

    // Fails with the first problems found, each naming its record.
    void ExpectNone(const std::vector<std::string>& problems) const {
        std::string shown;
        for (std::size_t i = 0; i < problems.size() && i < 25; ++i)
            shown += problems[i] + "\n";
        EXPECT_TRUE(problems.empty())
            << problems.size() << " problem(s) in " << file.string() << ":\n"
            << shown;
    }

    // Feeds the same text to the game's own reader. Equal sizes show that it holds as many records
    // as the JSON, and the lookups show that it finds them under the paths the game builds.
    void ExpectTheGameReadsEveryRecord() const {
        auto catalogue = LevelCatalogue::FromText(text);
        EXPECT_EQ(catalogue.size(), json.size());
        for (const Level& l : levels) {
            auto found = catalogue.Find(l.path);
            EXPECT_NE(found.record, nullptr) << l.path << ": " << found.error;
        }
    }
};

// The nesting gives playing order: the levels of a sub-world, then the next sub-world, then the
// next world. Index + 1 is the level number the pacing rules use. The word fields stay empty until
// Shipped fills them.
std::vector<Level> LevelAddresses() {
    std::vector<Level> out;
    for (int world = 0; world < UtilsScript::NUM_WORLD; ++world)
        for (int subWorld = 0; subWorld < ConstScript::NUM_SUBWORLD; ++subWorld)
            for (int level = 0; level < UtilsScript::GetNumLevels(world, subWorld); ++level)
                out.push_back({UtilsScript::LevelPath(world, subWorld, level),
                               world,
                               subWorld,
                               level,
                               "",
                               {},
                               {}});
    return out;
}

// The day goes into `level`, which FirstWheelProblems uses as its seed.
std::vector<Level> DailyAddresses() {
    std::vector<Level> out;
    for (int day = 0; day < DAILY_PUZZLES; ++day)
        out.push_back({"Daily_" + std::to_string(day), -1, -1, day, "", {}, {}});
    return out;
}

class ShippedLevels : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite, so the file is read and split a single time.
    // The tests share the object and must leave it unchanged.
    static void SetUpTestSuite() { shipped = new Shipped(LevelsFile(), LevelAddresses()); }
    static void TearDownTestSuite() {
        delete shipped;
        shipped = nullptr;
    }
    void SetUp() override {
        // A failed assertion in SetUp keeps the test body from running, so the bodies can rely on
        // an object and on both pointers being set.
        ASSERT_TRUE(shipped->json.is_object()) << shipped->file << " is not a JSON object";
        levels = &shipped->levels;
        json = &shipped->json;
    }
    static void ExpectNone(const std::vector<std::string>& problems) {
        shipped->ExpectNone(problems);
    }

    static Shipped* shipped;
    const std::vector<Level>* levels = nullptr;
    const nlohmann::json* json = nullptr;
};

Shipped* ShippedLevels::shipped = nullptr;

TEST_F(ShippedLevels, HoldsARecordForEveryAddressAndNothingElse) {
    std::vector<std::string> expected;
    for (const Level& l : LevelAddresses())
        expected.push_back(l.path);
    // Checks the address list itself: a change to the world or level counts would otherwise change
    // the expectation along with it.
    EXPECT_EQ(expected.size(), 895u);
    ExpectNone(PathProblems(*json, expected));
}

TEST_F(ShippedLevels, RecordsHaveExactlyTheRecordsFieldsAndTheGameAcceptsThemAll) {
    ExpectNone(RecordShapeProblems(*json));
    shipped->ExpectTheGameReadsEveryRecord();
}

TEST_F(ShippedLevels, WordsAreLowerCaseAToZOfThreeLettersOrMoreWithoutEmptyPieces) {
    ExpectNone(WordProblems(*levels));
}

TEST_F(ShippedLevels, EveryLevelCanBeFinishedAndItsListsAreClean) {
    ExpectNone(FinishProblems(*levels));
}

// The pacing a player meets (tools/levelgen/README.md): the wheel size that is the rule from
// a level number (counted from 1 over the whole catalogue) on.
int WheelRule(int number, int world) {
    if (world >= 8) return 7;
    return number >= 150 ? 6 : number >= 40 ? 5 : number >= 6 ? 4 : 3;
}

TEST_F(ShippedLevels, WheelsGrowAtThePaceOfTheTargets) {
    std::vector<std::string> problems;
    std::map<int, int> first;  // wheel size -> first level number
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const Level& l = (*levels)[i];
        const int number = static_cast<int>(i) + 1;
        auto fail = [&](const std::string& what) {
            problems.push_back(l.path + " (level " + std::to_string(number) + "): " + what);
        };
        const int n = static_cast<int>(l.word.size());
        // emplace keeps the first number stored for a size, so later levels do not overwrite it.
        first.emplace(n, number);
        if (number <= 5 && n != 3) fail("not a 3-letter wheel in the first five levels");
        if (number <= 5 && l.answers.size() > 3) fail("more than 3 answers in a first level");
        if (n > 7) fail("a wheel of " + std::to_string(n) + " letters");
        if (l.world >= 5 && n != 6 && n != 7) fail("neither 6 nor 7 letters from world 5 on");
        // A sub-world's first three levels may open easier, down to the rule of 30 levels
        // before; nothing else falls below the rule.
        const int rule = WheelRule(number, l.world);
        if (n < rule) {
            // Example: level 42 has rule 5, and 30 levels before, level 12 has rule 4. A wheel of
            // 4 letters passes if level 42 is among the first three of its sub-world (index 0 to
            // 2), and 3 letters fail anyway. Up to level 30 there is no level to look back to, and
            // the floor is 3.
            const int back = number - 30;
            const int floor =
                back >= 1 ? WheelRule(back, (*levels)[static_cast<std::size_t>(back - 1)].world)
                          : 3;
            if (l.level >= 3 || n < floor)
                fail(std::to_string(n) + " letters where " + std::to_string(rule) + " is the rule");
        }
    }
    // The numbers above are positions in the list, so they are right only if no record was left
    // out.
    ASSERT_EQ(levels->size(), 895u);
    // Pairs of wheel size and the latest level at which that size may first appear. This is a
    // separate demand from WheelRule: a 5-letter wheel must turn up by level 25, though it is the
    // rule only from level 40.
    for (auto [size, by] : std::vector<std::pair<int, int>>{{5, 25}, {6, 110}, {7, 280}}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(first.count(size)) << "no " << size << "-letter wheel";
        EXPECT_LE(first[size], by) << "the first " << size << "-letter wheel comes too late";
    }
    ExpectNone(problems);
}

TEST_F(ShippedLevels, BoardsGrowWithinASubWorldAndWithTheWheel) {
    std::vector<std::string> problems;
    std::map<int, std::vector<int>> answersBySize;
    const Level* previous = nullptr;
    for (const Level& l : *levels) {
        auto fail = [&](const std::string& what) { problems.push_back(l.path + ": " + what); };
        const int n = static_cast<int>(l.word.size());
        const int k = static_cast<int>(l.answers.size());
        answersBySize[n].push_back(k);
        if (k < 2 || k > 14) fail(std::to_string(k) + " answers");
        // Neighbours are compared within a sub-world alone, so the first level of a sub-world may
        // drop back to a smaller wheel or fewer answers. Equal values pass.
        if (previous && previous->world == l.world && previous->subWorld == l.subWorld) {
            if (n < static_cast<int>(previous->word.size())) fail("a smaller wheel than before");
            if (k < static_cast<int>(previous->answers.size())) fail("fewer answers than before");
        }
        previous = &l;
    }
    // Larger wheels hold more answers: the median answer count rises with the wheel.
    int lastMedian = 0;
    // The map runs from small to large wheels, so each median is compared with that of the next
    // smaller size present. For an even count the upper middle is taken: 3, 4, 5, 6 gives 5. An
    // equal median is a problem too.
    for (auto& [size, counts] : answersBySize) {
        std::sort(counts.begin(), counts.end());
        int median = counts[counts.size() / 2];
        if (median <= lastMedian)
            problems.push_back(std::to_string(size) + "-letter wheels: median of " +
                               std::to_string(median) + " answers, no more than smaller wheels");
        lastMedian = median;
    }
    ExpectNone(problems);
}

TEST_F(ShippedLevels, AnswersDoNotRepeatTooSoonOrTooOften) {
    ExpectNone(RepeatProblems(*levels));
}

TEST_F(ShippedLevels, NoTwoLevelsShareTheirLetters) {
    ExpectNone(SharedLetterProblems(*levels));
}

TEST_F(ShippedLevels, NothingOffensive) {
    BlockLists lists = ReadBlockLists();
    // With few or no blocked words the check would pass without having tested anything.
    ASSERT_GT(lists.blocked.size(), 250u) << "the block lists were not read";
    ExpectNone(OffensiveProblems(*levels, lists));
}

TEST_F(ShippedLevels, FirstWheelDoesNotGiveTheBaseWordAway) {
    ExpectNone(FirstWheelProblems(*levels));
}

TEST_F(ShippedLevels, BoardsAreLegible) {
    ExpectNone(LegibilityProblems(*levels));
}

TEST_F(ShippedLevels, AgreesWithTheScowlWordLists) {
    // Passes the path from LevelsFile, so the script checks the same file as the other tests when
    // another one is named.
    ExpectWordListsAgree("--levels '" + LevelsFile().string() + "'");
}

// The daily puzzles: "Daily_0" (1 January) to "Daily_365" (31 December of a leap year), the
// day of the year counted from 0, each seeded on its first wheel with its day.
class ShippedDaily : public ShippedLevels {
  protected:
    static void SetUpTestSuite() {
        // The base pointer is shared by both suites. Each suite fills it on its own and the
        // tear-down deletes it again, so the two calls must stay paired.
        ShippedLevels::SetUpTestSuite();
        daily = new Shipped(DailyFile(), DailyAddresses());
    }
    static void TearDownTestSuite() {
        ShippedLevels::TearDownTestSuite();
        delete daily;
        daily = nullptr;
    }
    // Does not call the base SetUp, so `levels` and `json` remain null in these tests; they use
    // `puzzles`, `daily` and `shipped` instead.
    void SetUp() override {
        ASSERT_TRUE(daily->json.is_object()) << daily->file << " is not a JSON object";
        puzzles = &daily->levels;
    }
    // Hides the base version so that messages name the daily file. Calling the base one would
    // blame the levels file.
    static void ExpectNone(const std::vector<std::string>& problems) {
        daily->ExpectNone(problems);
    }

    static Shipped* daily;
    const std::vector<Level>* puzzles = nullptr;
};

Shipped* ShippedDaily::daily = nullptr;

TEST_F(ShippedDaily, HoldsOnePuzzleForEveryDayOfALeapYearAndNothingElse) {
    std::vector<std::string> expected;
    for (const Level& l : DailyAddresses())
        expected.push_back(l.path);
    ExpectNone(PathProblems(daily->json, expected));
    ExpectNone(RecordShapeProblems(daily->json));
    daily->ExpectTheGameReadsEveryRecord();
}

TEST_F(ShippedDaily, EveryPuzzleCanBeFinishedAndItsListsAreClean) {
    ExpectNone(WordProblems(*puzzles));
    ExpectNone(FinishProblems(*puzzles));
}

TEST_F(ShippedDaily, PuzzlesAreOfMiddleDifficulty) {
    std::vector<std::string> problems;
    // Distinct wheel sizes and answer counts over the whole year, for the variety checks at the
    // end.
    std::set<std::size_t> sizes;
    std::set<std::size_t> counts;
    for (const Level& l : *puzzles) {
        sizes.insert(l.word.size());
        counts.insert(l.answers.size());
        if (l.word.size() != 6 && l.word.size() != 7)
            problems.push_back(l.path + ": a wheel of " + std::to_string(l.word.size()) +
                               " letters");
        if (l.answers.size() < 6 || l.answers.size() > 12)
            problems.push_back(l.path + ": " + std::to_string(l.answers.size()) + " answers");
    }
    ExpectNone(problems);
    // Once each wheel is known to have 6 or 7 letters, two distinct sizes mean both occur. Of the
    // seven answer counts allowed, 6 to 12, at least four must be met.
    EXPECT_EQ(sizes.size(), 2u) << "both wheel sizes are used";
    EXPECT_GE(counts.size(), 4u) << "the answer count varies";
}

TEST_F(ShippedDaily, NoPuzzleSharesItsLettersWithAnotherOrWithALevel) {
    std::map<std::string, std::string> levelLetters;
    for (const Level& l : shipped->levels) {
        std::string key = l.word;
        std::sort(key.begin(), key.end());
        levelLetters.emplace(key, l.path);
    }
    // Fewer entries mean that a level is absent or that two levels share their letters, and the
    // comparison would then rest on an incomplete map.
    ASSERT_EQ(levelLetters.size(), 895u);
    // Starting from the letters of the levels, one pass finds clashes with a level and between two
    // days, and the message names the record that had the letters first.
    ExpectNone(SharedLetterProblems(*puzzles, levelLetters));
}

TEST_F(ShippedDaily, AnswersDoNotRepeatTooSoonOrTooOften) {
    ExpectNone(RepeatProblems(*puzzles));
}

TEST_F(ShippedDaily, NothingOffensive) {
    BlockLists lists = ReadBlockLists();
    // Guards against lists that came out nearly empty, as in the levels suite.
    ASSERT_GT(lists.blocked.size(), 250u) << "the block lists were not read";
    ExpectNone(OffensiveProblems(*puzzles, lists));
}

TEST_F(ShippedDaily, FirstWheelDoesNotGiveTheBaseWordAway) {
    ExpectNone(FirstWheelProblems(*puzzles));
}

TEST_F(ShippedDaily, BoardsAreLegible) {
    ExpectNone(LegibilityProblems(*puzzles));
}

TEST_F(ShippedDaily, AgreesWithTheScowlWordLists) {
    ExpectWordListsAgree("--daily '" + DailyFile().string() + "'");
}

}  // namespace
}  // namespace ww::game
