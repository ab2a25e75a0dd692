/*
 * Turns the catalogue's JSON text into two maps by path: playable records, and the reasons why
 * others were rejected. Each entry is checked for its shape, its fields, their types and then
 * whether it can be played, and the first check that fails gives the reason and moves on to the
 * next entry. Lookups read the same two maps, with the error of the whole catalogue consulted
 * between them.
 */
#include "game/board/LevelCatalogue.h"

#include <array>
#include <optional>

#include "engine/Ascii.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/SharedAsset.h"
#include "framework/CUtils.h"

namespace ww::game {

namespace {

constexpr std::array<const char*, 3> FIELDS = {"word", "answers", "validWords"};

// Wheels and words are plain a-z in either case: anything else (accents, other scripts,
// stray bytes) could neither be drawn on the wheel nor typed.
bool PlainLetters(std::string_view text, bool allowSeparators) {
    // An empty text passes, which suits an empty validWords; the wheel and the answers have their
    // own tests for emptiness.
    for (char c : text) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(allowSeparators && c == '|')) return false;
    }
    return true;
}

// Why the record cannot be played, or nothing when it can.
std::optional<std::string> Problem(const GameLevelScript& record) {
    std::string_view letters = record.Letters();
    if (letters.empty()) return "the wheel has no letters";
    if (!PlainLetters(letters, false)) return "the wheel has letters outside a-z";
    if (!PlainLetters(record.answers, true) || !PlainLetters(record.validWords, true))
        return "a word has letters outside a-z";
    // Counts how often the wheel holds each letter, upper-cased so that case does not matter. An
    // answer may use a letter only as often as the wheel has it: on the wheel "TEA", "tee" takes E
    // from 1 to 0 and then to -1, and is refused.
    std::array<int, 256> stock{};
    for (char c : letters)
        ++stock[static_cast<unsigned char>(engine::ascii::Upper(c))];

    auto answers = framework::CUtils::BuildListFromString<std::string>(record.answers, '|');
    if (!answers.ok() || answers.value().empty()) return "no answers";
    for (const std::string& answer : answers.value()) {
        // Each answer starts from a full wheel, so answers may share letters with one another.
        std::array<int, 256> left = stock;
        for (char c : answer) {
            if (--left[static_cast<unsigned char>(engine::ascii::Upper(c))] < 0)
                return "the answer \"" + answer + "\" cannot be formed from the wheel \"" +
                       std::string(letters) + "\"";
        }
    }
    return std::nullopt;
}

}  // namespace

LevelCatalogue LevelCatalogue::FromText(std::string_view text) {
    LevelCatalogue catalogue;
    std::string error;
    auto json = engine::ParseJson(text, &error);
    if (!json) {
        catalogue.error_ = "the catalogue is not readable JSON (" + error + ")";
        return catalogue;
    }
    if (!json->is_object()) {
        catalogue.error_ = "the catalogue is not a JSON object";
        return catalogue;
    }
    catalogue.records_.reserve(json->size());
    for (const auto& [path, value] : json->items()) {
        if (!value.is_object()) {
            catalogue.damaged_[path] = "the record is not an object";
            continue;
        }
        std::string missing;
        // The loop does not stop at the first gap, so with several fields missing the reason names
        // the last one in FIELDS order.
        for (const char* field : FIELDS)
            if (!value.contains(field)) missing = field;
        if (!missing.empty()) {
            catalogue.damaged_[path] = "the record has no field \"" + missing + "\"";
            continue;
        }
        GameLevelScript record;
        engine::JsonFields fields(value);
        fields.Field("word", record.word)
            .Field("answers", record.answers)
            .Field("validWords", record.validWords);
        if (!fields.ok()) {
            catalogue.damaged_[path] = "the record's " + fields.errors().front();
            continue;
        }
        if (auto problem = Problem(record)) {
            catalogue.damaged_[path] = *problem;
            continue;
        }
        // The record is moved only after Problem has read it, and becomes const here, so those who
        // share it cannot change it.
        catalogue.records_.emplace(path,
                                   std::make_shared<const GameLevelScript>(std::move(record)));
    }
    return catalogue;
}

LevelCatalogue LevelCatalogue::Unreadable() {
    LevelCatalogue catalogue;
    catalogue.error_ = "cannot be read";
    return catalogue;
}

std::string LevelCatalogue::ReadProblem() const {
    // Damaged records do not count here: the result stays empty unless the whole catalogue is
    // unusable.
    return error_.empty() ? std::string() : error_ + "; no level can be played";
}

const LevelCatalogue& LevelCatalogue::Shared() {
    static engine::SharedAsset<LevelCatalogue> shared("LevelCatalogue", RESOURCE);
    return shared.Get();
}

LevelCatalogue::Lookup LevelCatalogue::Find(std::string_view path) const {
    std::string key(path);
    if (auto it = records_.find(key); it != records_.end()) return {it->second, {}};
    // Comes before the per-path reasons because an unusable catalogue has both maps empty, and
    // every path would otherwise be reported as no such level.
    if (!error_.empty()) return {nullptr, error_};
    if (auto it = damaged_.find(key); it != damaged_.end()) return {nullptr, it->second};
    return {nullptr, "no such level in the catalogue"};
}

}  // namespace ww::game
