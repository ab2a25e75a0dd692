// A seeded random-mutation run of the saved-text readers (the build has no libFuzzer; see
// tests/fuzz for the coverage-guided entry point). Bounded and reproducible: the same seed
// gives the same inputs.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Services.h"
#include "storage/CSecurePrefs.h"
#include "storage/CryptoPrefsX.h"
#include "storage/PrefsFuzzTarget.h"
#include "support/Mutator.h"

namespace ww::storage {
namespace {

constexpr int INPUTS = 8000;

std::vector<std::string> Seeds() {
    engine::Services services;
    std::vector<std::string> seeds{"AwIE|100110",
                                   "AwEBAQ==|101",
                                   "Aw==|",
                                   "AAAAgD8=",
                                   "Af////8CAQAA",
                                   "AgMAAAAF",
                                   "AgkAAAD/AQ==",
                                   "BAAAgD8AAABA",
                                   "4|0|3",
                                   " 12 |-3||+7",
                                   "a||b|",
                                   "",
                                   "|"};
    // Valid ciphertexts of numbers, texts and arrays.
    CSecurePrefs::SetInt("k", -123456);
    seeds.push_back(services.prefs().GetString("k"));
    CSecurePrefs::SetString("k", "h\xC3\xA9llo \xF0\x9F\x98\x80 world, a longer text");
    seeds.push_back(services.prefs().GetString("k"));
    CryptoPrefsX::SetStringArray("k", std::vector<std::string>{"10", "0110", "a|b"});
    seeds.push_back(services.prefs().GetString("k"));
    const std::vector<engine::Vec3> points{{1, 2, 3}};
    CryptoPrefsX::SetVector3Array("k", points);
    seeds.push_back(services.prefs().GetString("k"));
    return seeds;
}

TEST(PrefsFuzz, MutatedSavedTextNeverBreaksTheReaders) {
    const std::vector<std::string> seeds = Seeds();
    engine::Services services;
    engine::LogCapture log;  // thousands of expected error lines: kept off the console
    std::mt19937 random(4242);
    for (const auto& seed : seeds)
        test::PrefsFuzzOne(seed);
    for (int i = 0; i < INPUTS; ++i) {
        std::string input = test::Mutate(
            seeds[std::uniform_int_distribution<std::size_t>(0, seeds.size() - 1)(random)], seeds,
            random);
        test::PrefsFuzzOne(input);
        log.Clear();
    }
}

}  // namespace
}  // namespace ww::storage
