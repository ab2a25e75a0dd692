// The saved file of a game run, read and written with the game's own storage code, so that
// end-to-end tests check what reaches the disk rather than what the game holds in memory.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ww::test {

using Address = std::array<int, 3>;

// What the saved file holds, as a fresh start of the game reads it.
struct Saved {
    int coins = 0;
    Address unlocked{};
    bool hasProgress = false;
    std::vector<std::string> progress;
    int extraProgress = 0;
    int totalExtra = 0;
    std::vector<std::string> extraWords;  // of `level`
    int hints = 0;                        // of `level`
    std::string clues;                    // of `level`: "1" for each line that had its clue
    std::vector<std::int32_t> wheel;      // of `level`
    bool damaged = false;                 // a file moved aside or an entry that fails to read
    std::map<std::string, int> ledger;    // the ruby ledger's totals by key ("rubies_from_levels")
    // The balance the ledger accounts for: the starting 10, plus what was earned, less what
    // hints cost.
    int LedgerBalance() const;
};

// Reads a copy of the data folder's store, so the test never opens (or repairs) the game's
// own files; `level` selects the per-level entries.
Saved ReadSaved(const std::filesystem::path& dataDir, const Address& level = {0, 0, 0});

// Every entry of the file as the automation "prefs" command shows the game's own store:
// {key: {"type", "value"}}, encrypted values as stored.
nlohmann::json ReadEntries(const std::filesystem::path& dataDir);

// Writes a starting point into the folder's store before the game first opens it.
void Seed(const std::filesystem::path& dataDir, int coins, const Address& unlocked,
          int extraProgress);

}  // namespace ww::test
