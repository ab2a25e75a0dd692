// Reading the catalogue: good records are served, damaged ones are kept out with a reason
// that names what is wrong, and the shipped file is read once.
#include "game/board/LevelCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogueFolder.h"
#include "engine/Log.h"

namespace ww::game {
namespace {

// Both answers can be formed from the wheel, and "validWords" is empty but present, because a
// record that lacks the field is refused.
const char* GOOD = R"({"word": "tac", "answers": "act|cat", "validWords": ""})";

TEST(LevelCatalogue, ServesGoodRecordsAndKeepsDamagedOnesOutWithTheReason) {
    struct Case {
        const char* record;
        const char* reason;
    };
    // The rows go from the record as a whole to missing fields, wrong types, empty content,
    // foreign characters and finally words the wheel cannot form. Each one has a single fault, so
    // the expected reason is unambiguous.
    const std::vector<Case> cases = {
        {R"("tac")", "not an object"},
        {R"({"answers": "act", "validWords": ""})", "no field \"word\""},
        {R"({"word": "tac", "validWords": ""})", "no field \"answers\""},
        {R"({"word": "tac", "answers": "act"})", "no field \"validWords\""},
        {R"({"word": 7, "answers": "act", "validWords": ""})", "\"word\" has the wrong type"},
        {R"({"word": "tac", "answers": null, "validWords": ""})", "\"answers\" has the wrong type"},
        {R"({"word": "tac", "answers": "", "validWords": ""})", "no answers"},
        {R"({"word": "tac", "answers": "||", "validWords": ""})", "no answers"},
        {R"({"word": "   ", "answers": "act", "validWords": ""})", "no letters"},
        {R"({"word": "t\u00e0c", "answers": "act", "validWords": ""})", "outside a-z"},
        {R"({"word": "tac", "answers": "act|c4t", "validWords": ""})", "outside a-z"},
        {R"({"word": "tac", "answers": "act", "validWords": "\u0442\u0430\u043a"})", "outside a-z"},
        {R"({"word": "tac", "answers": "act|dog", "validWords": ""})",
         "\"dog\" cannot be formed from the wheel \"tac\""},
        // Each wheel letter serves once: "tatt" needs three t's.
        {R"({"word": "tat", "answers": "tat|tatt", "validWords": ""})",
         "\"tatt\" cannot be formed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // The damaged record shares its text with a good one, which shows that a fault costs its
        // own key and not the whole catalogue.
        auto catalogue = LevelCatalogue::FromText(std::string("{\"good\": ") + GOOD +
                                                  ", \"bad\": " + c.record + "}");
        auto bad = catalogue.Find("bad");
        EXPECT_EQ(bad.record, nullptr);
        // The reason is looked for inside the message, so the wording around it may change without
        // breaking the test.
        EXPECT_NE(bad.error.find(c.reason), std::string::npos) << bad.error;
        auto good = catalogue.Find("good");
        ASSERT_NE(good.record, nullptr) << good.error;
        EXPECT_EQ(good.record->answers, "act|cat");
    }
}

TEST(LevelCatalogue, AcceptsWhatTheGameToleratesInARecord) {
    // Upper-case answers (the board upper-cases them), white space around the wheel's letters,
    // empty list pieces and members the game does not know.
    auto catalogue = LevelCatalogue::FromText(
        R"({"a": {"word": " tac  ", "answers": "|ACT||cat|", "validWords": "", "hint": 3}})");
    auto found = catalogue.Find("a");
    ASSERT_NE(found.record, nullptr) << found.error;
    // The stored word keeps its white space and Letters() gives the trimmed form, so code that
    // counts wheel letters has to use Letters() rather than the field.
    EXPECT_EQ(found.record->word, " tac  ");
    EXPECT_EQ(found.record->Letters(), "tac");
}

TEST(LevelCatalogue, AnUnreadableTextMakesEveryLookupFailWithTheReason) {
    // The first two texts are not valid JSON. The last two are, but their top level is an array
    // and a string, where an object of records is needed.
    for (const char* text : {"", "{\"a\": ", "[1, 2]", "\"levels\""}) {
        SCOPED_TRACE(text);
        auto found = LevelCatalogue::FromText(text).Find("a");
        EXPECT_EQ(found.record, nullptr);
        EXPECT_NE(found.error.find("catalogue"), std::string::npos) << found.error;
    }
}

TEST(LevelCatalogue, UnknownPathHasItsOwnReason) {
    auto found = LevelCatalogue::FromText(std::string("{\"a\": ") + GOOD + "}").Find("b");
    EXPECT_EQ(found.record, nullptr);
    // The whole message is compared here, so a missing key cannot be confused with a damaged
    // record or an unreadable catalogue.
    EXPECT_EQ(found.error, "no such level in the catalogue");
}

TEST(LevelCatalogue, SharedCatalogueIsReadOnceAndHandsOutTheSameRecord) {
    test::CatalogueFolder folder(std::string("{\"a\": ") + GOOD + ", \"b\": " + GOOD + "}");
    // The pointer itself is kept, so the comparison below proves that the same record object is
    // handed out and not an equal copy.
    auto first = LevelCatalogue::Shared().Find("a").record;
    ASSERT_NE(first, nullptr);
    // Later lookups come from memory: the file can be gone by then.
    folder.Remove();
    EXPECT_EQ(LevelCatalogue::Shared().Find("a").record, first);
    // Nobody asked for "b" while the file existed. Finding it now shows that the first lookup took
    // in the whole file, not just the record it wanted.
    EXPECT_NE(LevelCatalogue::Shared().Find("b").record, nullptr);
}

TEST(LevelCatalogue, SharedCatalogueThatCannotBeReadIsLoggedAndServesNothing) {
    // The folder is given no catalogue text, so the lookup has to end in a reason instead of a
    // record.
    test::CatalogueFolder folder(std::nullopt);
    // The capture has to exist before the lookup, because the message is logged while the shared
    // catalogue tries to read its file.
    engine::LogCapture log;
    auto found = LevelCatalogue::Shared().Find("a");
    EXPECT_EQ(found.record, nullptr);
    EXPECT_NE(found.error.find("cannot be read"), std::string::npos) << found.error;
    EXPECT_TRUE(log.Contains("levels.json"));
}

}  // namespace
}  // namespace ww::game
