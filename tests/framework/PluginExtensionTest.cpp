/*
 * Pins down the seeded random generator and the shuffle built on it, then checks one small scene
 * helper. The generator tests fix exact samples, the handling of seeds and the range of Next. The
 * shuffle tests fix whole orders, so a change to the generator or to the way the shuffle draws
 * from it shows up here. Without a seed the shuffle takes one from the engine's services, which
 * therefore have to exist during the call.
 */
#include "framework/PluginExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Services.h"
#include "support/EngineFixture.h"

namespace ww::framework {
namespace {

using Ints = std::vector<int>;

// Returns the numbers 0 to n-1 after shuffling, so each result shows directly where every element
// went. An empty seed selects the unseeded path.
Ints Shuffled(int n, std::optional<std::int32_t> seed) {
    Ints list(static_cast<std::size_t>(n));
    std::iota(list.begin(), list.end(), 0);
    PluginExtension::Shuffle(list, seed);
    return list;
}

TEST(SubtractiveRandom, FirstRawSamplesOfSeedZero) {
    // These are raw values before any scaling to a range, so a failure here points to the
    // generator and not to Next or Shuffle.
    SubtractiveRandom random(0);
    EXPECT_EQ(random.Sample(), 1559595546);
    EXPECT_EQ(random.Sample(), 1755192844);
    EXPECT_EQ(random.Sample(), 1649316166);
}

TEST(SubtractiveRandom, ScaleIsTheDoubleNearestToOneOverMbig) {
    EXPECT_EQ(SubtractiveRandom::SCALE, 1.0 / SubtractiveRandom::MBIG);
}

TEST(SubtractiveRandom, NegativeSeedsActAsTheirAbsoluteValue) {
    for (std::int32_t seed : {1, 7, 123456, INT_MAX}) {
        SCOPED_TRACE(seed);
        SubtractiveRandom positive(seed), negative(-seed);
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(positive.Sample(), negative.Sample());
    }
    // INT_MIN has no positive counterpart in 32 bits, so it cannot go through the loop above. It
    // has to act like INT_MAX.
    SubtractiveRandom lowest(INT_MIN), highest(INT_MAX);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(lowest.Sample(), highest.Sample());
}

TEST(SubtractiveRandom, NextStaysInRangeAndRefusesNegativeBounds) {
    SubtractiveRandom random(42);
    for (int i = 0; i < 10000; ++i) {
        // The bound cycles from 1 to 9. A bound of 1 leaves 0 as the only allowed result.
        std::int32_t bound = 1 + i % 9;
        std::int32_t k = random.Next(bound);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, bound);
    }
    // Zero is accepted and gives 0, although no number lies below it; only negative bounds throw.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_THROW(random.Next(-1), std::invalid_argument);
}

TEST(PluginExtension, SeededShufflesGiveTheKnownOrders) {
    // Any change in the number or order of draws alters these lists, even if the result is still a
    // fair shuffle.
    EXPECT_EQ(Shuffled(5, 1), (Ints{3, 2, 4, 0, 1}));
    EXPECT_EQ(Shuffled(5, 0), (Ints{0, 1, 2, 4, 3}));
    EXPECT_EQ(Shuffled(4, 2), (Ints{2, 0, 1, 3}));
    EXPECT_EQ(Shuffled(5, -1), Shuffled(5, 1));
    for (int seed = 0; seed < 50; ++seed)
        EXPECT_EQ(Shuffled(7, seed), Shuffled(7, seed));
}

TEST(PluginExtension, ShuffleKeepsTheElementsAndLeavesShortListsAlone) {
    engine::Services services;  // the unseeded shuffle draws its seed from here
    for (std::optional<std::int32_t> seed :
         {std::optional<std::int32_t>(12345), std::optional<std::int32_t>()}) {
        Ints order = Shuffled(7, seed);
        std::sort(order.begin(), order.end());
        // Sorting must give back 0 to 6, which shows that no element was lost or doubled.
        EXPECT_EQ(order, (Ints{0, 1, 2, 3, 4, 5, 6}));
    }
    EXPECT_EQ(Shuffled(0, 3), Ints{});
    EXPECT_EQ(Shuffled(1, 3), Ints{0});
    // Strings show that the shuffle is not tied to integers. Either order of two words is
    // acceptable, so only the size is checked.
    std::vector<std::string> words{"b", "a"};
    PluginExtension::Shuffle(words, 9);
    EXPECT_EQ(words.size(), 2u);
}

TEST(PluginExtension, UnseededShufflesRepeatWithTheEngineSeed) {
    // Every run makes and seeds its own services, so nothing carries over between runs. Eight
    // orders of six elements leave practically no room for two seeds to agree by chance.
    auto run = [](std::uint64_t engineSeed) {
        engine::Services services;
        services.random.Seed(engineSeed);
        std::vector<Ints> orders;
        for (int i = 0; i < 8; ++i)
            orders.push_back(Shuffled(6, std::nullopt));
        return orders;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

class PluginExtensionSceneTest : public test::EngineFixture {};

TEST_F(PluginExtensionSceneTest, SetLocalZChangesOnlyTheDepth) {
    auto& scene = LoadScene([](engine::Scene& s) {
        s.CreateObject("Parent").CreateChild("Letter").localPosition = {1, 2, 3};
    });
    engine::GameObject& letter = *scene.Find("Parent/Letter");
    PluginExtension::SetLocalZ(letter, -4);
    EXPECT_EQ(letter.localPosition, engine::Vec3(1, 2, -4));
}

}  // namespace
}  // namespace ww::framework
