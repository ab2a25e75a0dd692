// The level catalogue: every level record by its path ("World_0/SubWorld_2/Level_15").
// The shipped catalogue (resource "levels.json") is read and checked once, on first use, and
// kept for the rest of the process; records are then looked up by path. A record that is
// damaged (a missing or mistyped field, no answers, an answer the wheel cannot spell) is kept
// out with the reason, so a bad entry costs one level, never the game.
// Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/board/GameLevelScript.h"

namespace ww::game {

class LevelCatalogue {
  public:
    static constexpr const char* RESOURCE = "levels.json";

    // The record, or null with the reason in `error`.
    struct Lookup {
        std::shared_ptr<const GameLevelScript> record;
        std::string error;
    };

    // A catalogue made from JSON text; a text that is not a JSON object gives an empty
    // catalogue whose every lookup fails with the reason.
    static LevelCatalogue FromText(std::string_view text);

    // The shipped catalogue, read through the current engine services on first use. It is
    // read again only when the resources folder has changed since (tests use many folders).
    static const LevelCatalogue& Shared();
    // What Shared() serves when the file is missing or unreadable, and what it logs.
    static LevelCatalogue Unreadable();
    std::string ReadProblem() const;

    Lookup Find(std::string_view path) const;
    // Paths with a usable record.
    std::size_t size() const { return records_.size(); }
    // Why the whole catalogue is unusable; empty when it was read.
    const std::string& error() const { return error_; }

  private:
    std::unordered_map<std::string, std::shared_ptr<const GameLevelScript>> records_;
    std::unordered_map<std::string, std::string> damaged_;
    // Set when the whole catalogue is unusable (file missing, not JSON).
    std::string error_;
};

}  // namespace ww::game
