// The offline definitions of the catalogue's words (resource "definitions.json", made by
// tools/definitions from WordNet): per word its parts of speech, each with the lemma the word
// comes from and up to two senses. The file is about a megabyte, so it is read when a
// definition is first asked for, never at start-up, and kept for the rest of the process. A
// missing or damaged file is logged once and leaves every word without a definition; a
// damaged entry costs that word only. Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ww::game {

struct PartOfSpeech {
    std::string pos;    // "noun", "verb", ... or one of our own ("preposition")
    std::string lemma;  // the word it is a form of ("run" for "ran"); the word itself if none
    std::vector<std::string> senses;  // most frequent first, never empty
};

using Definition = std::vector<PartOfSpeech>;

class WordDefinitions {
  public:
    static constexpr const char* RESOURCE = "definitions.json";

    // Definitions made from JSON text. Text that is not a JSON object gives no definitions
    // and the reason in error(); entries that are not of the expected shape are left out and
    // counted in damaged().
    static WordDefinitions FromText(std::string_view text);

    // The shipped definitions, read through the current engine services when first asked
    // for (read again only when the resources folder has changed since: tests use several).
    static const WordDefinitions& Shared();
    // Whether Shared() has read the file of the current resources folder (start-up must not).
    static bool SharedLoaded();
    // What Shared() serves when the file is missing or unreadable, and what it logs.
    static WordDefinitions Unreadable();
    std::string ReadProblem() const;

    // The word's definition in any letter case, or null.
    const Definition* Find(std::string_view word) const;
    std::size_t size() const { return entries_.size(); }
    std::size_t damaged() const { return damaged_; }
    const std::string& error() const { return error_; }

  private:
    std::unordered_map<std::string, Definition> entries_;
    std::size_t damaged_ = 0;
    std::string error_;
};

}  // namespace ww::game
