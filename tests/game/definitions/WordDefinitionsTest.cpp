// Reading the definitions: good entries are served in any letter case, damaged entries cost
// only their word, and a file that is missing or not JSON leaves every word without a
// definition after one log line.
#include "game/definitions/WordDefinitions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Services.h"

namespace ww::game {
namespace {

// The value for one word, without its key: two blocks, noun and verb. The tests splice it into
// larger texts as the entry known to be good.
const char* CAT =
    R"([{"pos": "noun", "lemma": "cat", "senses": ["a small furry animal", "a fellow"]},
        {"pos": "verb", "lemma": "cat", "senses": ["to vomit"]}])";

TEST(WordDefinitions, ServesEntriesInAnyCase) {
    auto definitions = WordDefinitions::FromText(
        std::string(R"({"cat": )") + CAT +
        R"(, "ran": [{"pos": "verb", "lemma": "run", "senses": ["move fast"]}]})");
    // Counts words, not blocks: cat has two blocks but counts once.
    EXPECT_EQ(definitions.size(), 2u);
    EXPECT_EQ(definitions.damaged(), 0u);
    const Definition* cat = definitions.Find("CAT");
    // Find returns null for an unknown word, so the test stops here rather than read through a
    // null pointer.
    ASSERT_NE(cat, nullptr);
    ASSERT_EQ(cat->size(), 2u);
    EXPECT_EQ((*cat)[0].pos, "noun");
    EXPECT_EQ((*cat)[0].senses, (std::vector<std::string>{"a small furry animal", "a fellow"}));
    EXPECT_EQ((*cat)[1].senses.front(), "to vomit");
    const Definition* ran = definitions.Find("Ran");
    ASSERT_NE(ran, nullptr);
    EXPECT_EQ(ran->front().lemma, "run");
    EXPECT_EQ(definitions.Find("dog"), nullptr);
}

TEST(WordDefinitions, LeavesOutOnlyTheDamagedEntries) {
    // Each entry breaks one rule: it must be a non-empty list of blocks, each with a non-empty
    // pos, a text lemma and at least one sense, all of them non-empty text. In the last one a good
    // block does not save the word from the stray string after it.
    const std::vector<const char*> damaged = {
        R"("a string")",
        R"([])",
        R"([{"lemma": "dog", "senses": ["x"]}])",
        R"([{"pos": "", "lemma": "dog", "senses": ["x"]}])",
        R"([{"pos": "noun", "lemma": 3, "senses": ["x"]}])",
        R"([{"pos": "noun", "lemma": "dog"}])",
        R"([{"pos": "noun", "lemma": "dog", "senses": []}])",
        R"([{"pos": "noun", "lemma": "dog", "senses": ["x", ""]}])",
        R"([{"pos": "noun", "lemma": "dog", "senses": [7]}])",
        R"([{"pos": "noun", "lemma": "dog", "senses": ["x"]}, "extra"])",
    };
    for (const char* entry : damaged) {
        SCOPED_TRACE(entry);
        std::string text = R"({"cat": )";
        text.append(CAT).append(R"(, "dog": )").append(entry).append("}");
        auto definitions = WordDefinitions::FromText(text);
        EXPECT_EQ(definitions.Find("dog"), nullptr);
        EXPECT_NE(definitions.Find("cat"), nullptr);
        // Damage is counted per word and kept apart from error(), which stays empty because the
        // text as a whole could be read.
        EXPECT_EQ(definitions.damaged(), 1u);
        EXPECT_TRUE(definitions.error().empty());
    }
}

TEST(WordDefinitions, TextThatIsNoObjectGivesNoDefinitions) {
    // The first two are not complete JSON; the other three parse but are no object, so they hold
    // no words to look up. Both kinds must set error().
    for (const char* text : {"", "{", "[1, 2]", "\"cat\"", "null"}) {
        SCOPED_TRACE(text);
        auto definitions = WordDefinitions::FromText(text);
        EXPECT_EQ(definitions.size(), 0u);
        EXPECT_FALSE(definitions.error().empty());
    }
}

// A resources folder of its own, with the given definitions text or none.
class DefinitionsFolder {
  public:
    explicit DefinitionsFolder(const std::optional<std::string>& text) {
        std::random_device entropy;
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("ww_definitions_" + std::to_string(entropy()) + std::to_string(entropy()));
        std::filesystem::create_directories(dir_);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything can read it. Without a text the folder stays empty, which is
        // the missing file case.
        if (text) std::ofstream(dir_ / WordDefinitions::RESOURCE, std::ios::binary) << *text;
        services_.resources.SetRoot(dir_);
    }
    ~DefinitionsFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

  private:
    std::filesystem::path dir_;
    // Belongs to the folder, so each case gets new services along with its own root, and
    // definitions read in the case before do not carry over.
    engine::Services services_;
};

TEST(WordDefinitions, SharedIsReadOnFirstUseAndSurvivesAMissingOrDamagedFile) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool served;
        const char* logged;
    };
    // The third text breaks off inside the first entry, so nothing of it can be used. The fourth
    // is sound JSON whose one word has an empty list, so it is reported as damage rather than as
    // an unreadable file.
    const std::vector<Case> cases = {
        {"good", std::string(R"({"cat": )") + CAT + "}", true, nullptr},
        {"missing", std::nullopt, false, "cannot be read"},
        {"not JSON", std::string("{\"cat\": [{\"pos\""), false, "not readable JSON"},
        {"damaged entry", std::string(R"({"cat": []})"), false, "1 damaged entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DefinitionsFolder folder(c.text);
        engine::LogCapture log;
        // Neither creating the services nor setting the root may read the file; the first call of
        // Shared() below does that.
        EXPECT_FALSE(WordDefinitions::SharedLoaded());
        EXPECT_EQ(WordDefinitions::Shared().Find("cat") != nullptr, c.served);
        EXPECT_TRUE(WordDefinitions::SharedLoaded());
        // A second call must not read again, not even after a failure, or the count below would be
        // 2 instead of 1.
        WordDefinitions::Shared();  // read once
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logged ? 1 : 0);
        // The good case has a null pointer here and no message to look for.
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        }
    }
}

}  // namespace
}  // namespace ww::game
