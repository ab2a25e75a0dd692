/*
 * Checks that ProgressFile::Write and Read carry preference entries through JSON text unchanged,
 * and that Read refuses other input with the right kind of refusal. One test round-trips SAMPLE,
 * the other damages the written text case by case. Plain edits leave the checksum stale, while
 * Resealed recomputes it so that a case can reach the checks behind it.
 */
#include "storage/ProgressFile.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

namespace ww::storage {
namespace {

using engine::PrefValue;
using nlohmann::json;

// Kept in byte order of the keys, because the round trip is compared by position. JSON has no
// number for NaN or infinity, and the \xff bytes are not valid UTF-8. The explicit length 4 keeps
// the bytes after the NUL.
const ProgressFile::Entries SAMPLE = {
    {"coins", PrefValue::String("q8Zk1v3VwXg+Qm2A9Lr0eQ==")},
    {"level_2", PrefValue::Int(-2147483647 - 1)},
    {"music_enabled", PrefValue::Int(1)},
    {"nan", PrefValue::Float(std::numeric_limits<float>::quiet_NaN())},
    {"ratio", PrefValue::Float(0.1f)},
    {"raw", PrefValue::String(std::string("\xff\xfe\0a", 4))},
    {"tiny", PrefValue::Float(-std::numeric_limits<float>::infinity())},
    {"word_\xc3\xa9t\xc3\xa9", PrefValue::String("\xe2\x9c\x93 done")},
};

// NaN is unequal to itself, so two NaN floats are matched by type and isnan.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    if (a.type == engine::PrefType::Float && std::isnan(a.floatValue))
        return b.type == a.type && std::isnan(b.floatValue);
    return a == b;
}

// A written file with `change` made to it and sealed with a matching checksum, so the reader
// sees only the change itself (written here from the format, not through the reader's code).
std::string Resealed(const std::string& text, const std::function<void(json&)>& change) {
    json document = json::parse(text);
    change(document);
    // The checksum cannot cover itself, so it is removed before hashing. The hash runs over the
    // compact dump, not the spaced text of the file.
    document.erase("checksum");
    std::string body = document.dump();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(body.data(), body.size(), digest, &length, EVP_sha256(), nullptr);
    char hex[2 * EVP_MAX_MD_SIZE + 1] = {};
    // Size 3 holds two digits and a NUL that the next pair overwrites; 32 digest bytes give 64
    // digits.
    for (unsigned int i = 0; i < length; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    document["checksum"] = hex;
    return document.dump();
}

TEST(ProgressFile, EveryTypeAndValueComesBackExactly) {
    auto read = ProgressFile::Read(ProgressFile::Write(SAMPLE, "2027-01-02 14:50"));
    ASSERT_TRUE(std::holds_alternative<ProgressFile::Contents>(read))
        << std::get<ProgressFile::Refused>(read).message;
    const auto& contents = std::get<ProgressFile::Contents>(read);
    EXPECT_EQ(contents.exported, "2027-01-02 14:50");
    ASSERT_EQ(contents.entries.size(), SAMPLE.size());
    for (size_t i = 0; i < SAMPLE.size(); ++i) {
        SCOPED_TRACE(SAMPLE[i].first);
        EXPECT_EQ(contents.entries[i].first, SAMPLE[i].first);
        EXPECT_TRUE(SameValue(contents.entries[i].second, SAMPLE[i].second));
    }
}

TEST(ProgressFile, RefusesAnythingButAWholeFileOfItsOwnFormat) {
    using R = ProgressFile::Refusal;
    const std::string good = ProgressFile::Write(SAMPLE, "2027-01-02 14:50");
    // Were this refused, the resealed cases below would fail on their checksum and show nothing
    // about structure.
    ASSERT_TRUE(std::holds_alternative<ProgressFile::Contents>(
        ProgressFile::Read(Resealed(good, [](json&) {}))))
        << "the test seals files as the game does";
    // Replaces the first match only, and fails the test when there is none, so no case runs
    // unnoticed on an unedited file.
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        const char* what;
        std::string text;
        R kind;
    };
    // The expected kinds fix an order of checks: size before parsing, as the oversized blanks are
    // not JSON either, then version before checksum, as the version edits are not resealed.
    // Structural damage is resealed to get past the checksum; 1LL << 40 is 1099511627776, too
    // large for 32 bits.
    for (const auto& c : std::vector<Case>{
             {"cut short", good.substr(0, good.size() / 2), R::Truncated},
             {"cut after its last brace", good.substr(0, good.rfind('}')), R::Truncated},
             {"empty", "", R::NotJson},
             {"not JSON", "PK\x03\x04 a zip archive", R::NotJson},
             {"a JSON list", "[1, 2, 3]", R::NotJson},
             {"another program's", R"({"format":"other-game-save","version":1})", R::Foreign},
             {"no format", R"({"version":1,"entries":{}})", R::Foreign},
             {"a value changed", edited("\"value\": 1", "\"value\": 2"), R::Checksum},
             {"a newer version", edited("\"version\": 1", "\"version\": 2"), R::Newer},
             {"no version", edited("\"version\": 1", "\"versions\": 1"), R::Damaged},
             {"no checksum", edited("\"checksum\"", "\"checksun\""), R::Checksum},
             {"an entry of an unknown type",
              Resealed(good, [](json& d) { d["entries"]["ratio"]["type"] = "double"; }),
              R::Damaged},
             {"an int past 32 bits",
              Resealed(good, [](json& d) { d["entries"]["level_2"]["value"] = 1LL << 40; }),
              R::Damaged},
             {"entries not an object", Resealed(good, [](json& d) { d["entries"] = 3; }),
              R::Damaged},
             {"too large", std::string(ProgressFile::MAX_BYTES + 1, ' '), R::TooLarge},
         }) {
        SCOPED_TRACE(c.what);
        auto read = ProgressFile::Read(c.text);
        ASSERT_TRUE(std::holds_alternative<ProgressFile::Refused>(read));
        const auto& refused = std::get<ProgressFile::Refused>(read);
        EXPECT_EQ(refused.kind, c.kind) << refused.message;
        EXPECT_FALSE(refused.message.empty());
    }
}

}  // namespace
}  // namespace ww::storage
