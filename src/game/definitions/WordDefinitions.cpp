/*
 * Turns JSON text into a map from word to definition and answers lookups in it. FromText judges
 * each entry by itself through ReadEntry, which takes it whole or not at all, so one bad entry
 * does not spoil its neighbours. Keys are lowered when stored and again in Find, and both sides
 * must keep the same case rule or words stop matching. Shared and SharedLoaded ask the same slot.
 */
#include "game/definitions/WordDefinitions.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/Ascii.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/SharedAsset.h"

namespace ww::game {

namespace {

bool NonEmptyString(const nlohmann::json& value) {
    // The type is tested first because get_ref throws when the value is not a string.
    return value.is_string() && !value.get_ref<const std::string&>().empty();
}

// The entry, or nothing when any part of it is not of the shape the tool writes.
std::optional<Definition> ReadEntry(const nlohmann::json& value) {
    // An empty array counts as damaged too, so a definition that Find returns has at least one
    // part of speech.
    if (!value.is_array() || value.empty()) return std::nullopt;
    Definition definition;
    for (const auto& group : value) {
        // is_object must come first, since value() throws on other types. A missing key gives a
        // null value, which fails the string test, so the reads by key further down find their
        // strings.
        if (!group.is_object() || !NonEmptyString(group.value("pos", nlohmann::json())) ||
            !NonEmptyString(group.value("lemma", nlohmann::json())))
            return std::nullopt;
        auto senses = group.find("senses");
        if (senses == group.end() || !senses->is_array() || senses->empty()) return std::nullopt;
        PartOfSpeech part{group["pos"].get<std::string>(), group["lemma"].get<std::string>(), {}};
        for (const auto& sense : *senses) {
            if (!NonEmptyString(sense)) return std::nullopt;
            part.senses.push_back(sense.get<std::string>());
        }
        definition.push_back(std::move(part));
    }
    return definition;
}

}  // namespace

WordDefinitions WordDefinitions::FromText(std::string_view text) {
    WordDefinitions definitions;
    std::string error;
    auto json = engine::ParseJson(text, &error);
    if (!json) {
        definitions.error_ = "the definitions are not readable JSON (" + error + ")";
        return definitions;
    }
    if (!json->is_object()) {
        definitions.error_ = "the definitions are not a JSON object";
        return definitions;
    }
    definitions.entries_.reserve(json->size());
    for (const auto& [word, value] : json->items()) {
        // Two keys that differ only in case share one slot: after "Run", an entry "run" is dropped
        // by emplace and not counted as damaged.
        if (auto entry = ReadEntry(value))
            definitions.entries_.emplace(engine::ascii::Lower(word), std::move(*entry));
        else
            ++definitions.damaged_;
    }
    return definitions;
}

namespace {

engine::SharedAsset<WordDefinitions>& SharedSlot() {
    static engine::SharedAsset<WordDefinitions> shared("WordDefinitions",
                                                       WordDefinitions::RESOURCE);
    return shared;
}

}  // namespace

WordDefinitions WordDefinitions::Unreadable() {
    WordDefinitions definitions;
    definitions.error_ = "cannot be read";
    return definitions;
}

std::string WordDefinitions::ReadProblem() const {
    // The game goes on without (some) definitions.
    if (!error_.empty()) return error_ + "; no definitions shown";
    if (damaged_ > 0)
        return std::to_string(damaged_) + " damaged entries left out; their words show none";
    return {};
}

const WordDefinitions& WordDefinitions::Shared() {
    return SharedSlot().Get();
}

bool WordDefinitions::SharedLoaded() {
    return SharedSlot().Loaded();
}

const Definition* WordDefinitions::Find(std::string_view word) const {
    auto it = entries_.find(engine::ascii::Lower(word));
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace ww::game
