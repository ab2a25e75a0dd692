#include "game/definitions/WordDefinitions.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/Ascii.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Services.h"

namespace ww::game {

namespace {

bool NonEmptyString(const nlohmann::json& value) {
    return value.is_string() && !value.get_ref<const std::string&>().empty();
}

// The entry, or nothing when any part of it is not of the shape the tool writes.
std::optional<Definition> ReadEntry(const nlohmann::json& value) {
    if (!value.is_array() || value.empty()) return std::nullopt;
    Definition definition;
    for (const auto& group : value) {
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
        if (auto entry = ReadEntry(value))
            definitions.entries_.emplace(engine::ascii::Lower(word), std::move(*entry));
        else
            ++definitions.damaged_;
    }
    return definitions;
}

namespace {

struct SharedDefinitions {
    std::optional<WordDefinitions> definitions;
    std::filesystem::path readFrom;
};

SharedDefinitions& SharedSlot() {
    static SharedDefinitions shared;
    return shared;
}

}  // namespace

const WordDefinitions& WordDefinitions::Shared() {
    auto& slot = SharedSlot();
    auto& shared = slot.definitions;
    auto& readFrom = slot.readFrom;
    const auto& resources = engine::Services::Get().resources;
    if (!shared || readFrom != resources.root()) {
        readFrom = resources.root();
        std::error_code ec;
        // Checked first so that a missing file costs one log line, not the reader's as well.
        auto text = std::filesystem::is_regular_file(resources.root() / RESOURCE, ec)
                        ? resources.ReadText(RESOURCE)
                        : std::nullopt;
        if (text) {
            shared = FromText(*text);
        } else {
            shared = WordDefinitions();
            shared->error_ = std::string("the definitions ") + RESOURCE + " cannot be read";
        }
        // One line, whatever went wrong: the game goes on without (some) definitions.
        if (!shared->error_.empty())
            engine::Log::Error("WordDefinitions: " + shared->error_ + "; no definitions shown");
        else if (shared->damaged_ > 0)
            engine::Log::Error("WordDefinitions: " + std::to_string(shared->damaged_) +
                               " damaged entries left out");
    }
    return *shared;
}

bool WordDefinitions::SharedLoaded() {
    const auto& slot = SharedSlot();
    return slot.definitions && slot.readFrom == engine::Services::Get().resources.root();
}

const Definition* WordDefinitions::Find(std::string_view word) const {
    auto it = entries_.find(engine::ascii::Lower(word));
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace ww::game
