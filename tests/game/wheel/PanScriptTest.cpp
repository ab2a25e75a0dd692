/*
 * Opens levels on a small wheel scene and checks where the letters stand, how they tilt, in what
 * order they are shown and what is saved. Two index spaces meet here: letterTexts goes by a
 * letter's place in the word, the position lists go by slot, and pan().indexes leads from slot to
 * letter. Opening builds a new scene and loads the word, and the labels take their places once a
 * frame has run. The order is stored per world, sub-world and level, so a later opening of the
 * same level can find it.
 */
#include "game/wheel/PanScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/PluginExtension.h"
#include "game/wheel/WheelTestScene.h"
#include "storage/Prefs.h"

namespace ww::game {
namespace {

using engine::Vec3;
using testing::Level;
using testing::WheelFixture;

class PanScriptTest : public WheelFixture {
  protected:
    // The order a level never seen before starts with.
    static std::vector<std::int32_t> FirstOrder(int n, int level) {
        // Starts from 0..n-1 and shuffles with the level number as the seed, so the expected order
        // is recomputed instead of written down as a fixed list.
        std::vector<std::int32_t> order(static_cast<size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        framework::PluginExtension::Shuffle(order, level);
        return order;
    }
    // Takes a letter's place in the word, not a slot. For the label shown at slot k, pass
    // pan().indexes[k].
    engine::GameObject& LabelObject(int letter) {
        return pan().letterTexts[size_t(letter)]->gameObject();
    }
    // The tolerance is needed because the single-precision sine and cosine of 90 or 180 degrees
    // leave tiny remainders where the expected value is 0.
    static void ExpectNear(Vec3 actual, Vec3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
};

TEST_F(PanScriptTest, FourSlotsStandAtTopLeftBottomRightAndAreSharedWithTheDragInput) {
    Open(" tEaS\n");  // white space around the letters is not a letter
    ASSERT_EQ(pan().numLetters, 4);
    // The first slot is at 90 degrees and each next one 360 / 4 = 90 degrees further,
    // counter-clockwise on a radius of 90.
    const std::vector<Vec3> local{{0, 90, 0}, {-90, 0, 0}, {0, -90, 0}, {90, 0, 0}};
    ASSERT_EQ(pan().letterLocalPositions.size(), 4u);
    ASSERT_EQ(pan().letterPositions->size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        ExpectNear(pan().letterLocalPositions[k], local[k]);
        // World: the centre at canvas (0, -530), 212 canvas px per 90 units, 192 px a unit.
        Vec3 canvas = testing::CENTRE_CANVAS + local[k] * testing::CENTRE_SCALE;
        // For slot 0 the canvas y is -530 + 90 * 212 / 90 = -318, which is -1.65625 world units.
        // The z is the depth of the canvas root.
        ExpectNear((*pan().letterPositions)[k], {canvas.x / 192.f, canvas.y / 192.f, 90});
    }
    // Compares the pointers, so an equal copy of the positions would fail.
    EXPECT_EQ(drawer().letterPositions.get(), pan().letterPositions.get());

    // Labels by letter: upper case, the configured size, under the centre, placed a frame
    // later at the slot that shows them.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pan().letterTexts[size_t(i)]->text, std::string(1, "TEAS"[i]));
        EXPECT_EQ(pan().letterTexts[size_t(i)]->fontSize, float(testing::LETTER_FONT));
        EXPECT_EQ(LabelObject(i).parent(), centrePoint);
        EXPECT_EQ(LabelObject(i).localPosition, Vec3{});
    }
    Frames(1);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(LabelObject(pan().indexes[size_t(k)]).localPosition,
                  pan().letterLocalPositions[size_t(k)]);
}

TEST_F(PanScriptTest, SlotAnglesAccumulateInSinglePrecision) {
    Open("abcdefg");
    // The expected angle is summed in float, step by step, because the comparison below is exact.
    // 360 / 7 has no exact float value, and 90 + k * 360 / 7 could round differently in the last
    // bit.
    float angle = 90;
    for (size_t k = 0; k < 7; ++k) {
        float radians = angle * (engine::PI / 180.f);
        EXPECT_EQ(pan().letterLocalPositions[k],
                  Vec3(90 * std::cos(radians), 90 * std::sin(radians), 0));
        angle += 360.f / 7.f;
    }
}

TEST_F(PanScriptTest, FirstOrderIsSeededByTheLevelNumberAloneAndSaved) {
    struct Case {
        int world, subWorld, level;
    };
    // The first two cases share level 0 and the next two share level 7 in different worlds, so
    // each pair must start with the same order while being saved under its own numbers.
    for (const Case& c :
         std::vector<Case>{{0, 0, 0}, {3, 2, 0}, {0, 0, 7}, {9, 4, 7}, {1, 1, 12}}) {
        SCOPED_TRACE(std::to_string(c.world) + "/" + std::to_string(c.subWorld) + "/" +
                     std::to_string(c.level));
        Open("stone", c.world, c.subWorld, c.level);
        EXPECT_EQ(pan().indexes, FirstOrder(5, c.level));
        EXPECT_EQ(storage::Prefs::GetPanWordIndexes(c.world, c.subWorld, c.level), pan().indexes);
        std::string spelled;
        // Reads the word through the order: {2, 0, 1, 4, 3} would turn "stone" into "osten".
        for (int index : pan().indexes)
            spelled += "stone"[index];
        EXPECT_EQ(pan().panWord, spelled);
        std::string upper = spelled;
        // panWord keeps the case of the level's word, while the preview shows capitals.
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        EXPECT_EQ(preview().word, upper);
    }
}

TEST_F(PanScriptTest, ReopeningShowsTheSavedOrder) {
    Open("stone", 2, 3, 4);
    // Moves the order away from the seeded one. Without this the second opening could pass by
    // drawing the first order again instead of reading the saved one.
    pan().Shuffle();
    const auto shuffled = pan().indexes;
    Open("stone", 2, 3, 4);
    EXPECT_EQ(pan().indexes, shuffled);
}

TEST_F(PanScriptTest, SavedOrderOfTheRightLengthIsKeptAndAnyOtherIsReplaced) {
    struct Case {
        std::string saved;
        std::vector<std::int32_t> expected;  // empty: the level's first order
        bool logged;
    };
    const std::vector<Case> cases{
        {"3|2|1|0", {3, 2, 1, 0}, false},  // kept, even though the word changed since
        {"0|1|2", {}, false},              // another length
        {"0|1|2|3|4", {}, false},
        {"0|x|2|3", {}, true},  // damaged text
        {"0|0|1|2", {}, true},  // not an order of four letters
        {"0|1|2|4", {}, true},
        {"0|1|2|-1", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Has to be written before Open, which loads the word and reads it. The key ends in the
        // same world, sub-world and level that are opened below.
        services().prefs().SetString("pan_word_indexes_v2_1_2_3", c.saved);
        // Captures from before the load. An order of another length is replaced silently, while
        // one that cannot be read or is not a permutation of 0..3 also logs an error.
        engine::LogCapture log;
        Open("word", 1, 2, 3);
        auto expected = c.expected.empty() ? FirstOrder(4, 3) : c.expected;
        EXPECT_EQ(pan().indexes, expected);
        EXPECT_EQ(storage::Prefs::GetPanWordIndexes(1, 2, 3), expected);
        EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, c.logged);
        EXPECT_EQ(pan().panWord.size(), 4u);
    }
}

TEST_F(PanScriptTest, ShuffleAlwaysDrawsAnotherOrderSavesItAndMovesTheLetters) {
    // "on" has just two orders, so a shuffle must swap them. "moon" repeats a letter: {0, 1, 2, 3}
    // and {0, 2, 1, 3} both spell it, so orders are compared by index and not by spelling. The
    // lengths differ too, so the order saved for the previous word does not carry over.
    for (const std::string word : {"on", "moon", "planets"}) {
        SCOPED_TRACE(word);
        Open(word);
        Frames(1);
        // Drops the sounds of opening, so that each round below finds exactly its own one.
        TakeSoundEvents();
        for (int round = 0; round < 12; ++round) {
            const auto before = pan().indexes;
            pan().Shuffle();
            EXPECT_NE(pan().indexes, before);
            // Sorted, the order must be 0..n-1 again: no letter lost and none doubled.
            auto sorted = pan().indexes;
            std::sort(sorted.begin(), sorted.end());
            std::vector<std::int32_t> all(word.size());
            std::iota(all.begin(), all.end(), 0);
            EXPECT_EQ(sorted, all);
            if (word == "on") {
                EXPECT_EQ(pan().indexes, (std::vector<std::int32_t>{before[1], before[0]}));
            }
            EXPECT_EQ(storage::Prefs::GetPanWordIndexes(0, 0, 0), pan().indexes);
            for (size_t k = 0; k < word.size(); ++k)
                EXPECT_EQ(preview().word[k], std::toupper(word[size_t(pan().indexes[k])]));
            auto sounds = TakeSoundEvents();
            ASSERT_EQ(sounds.size(), 1u);
            EXPECT_EQ(sounds[0]["clip"], "shuffle");
        }
        // Gives the labels time to travel. The twelve shuffles ran with no frame between them, so
        // the labels must end at the slots of the last order.
        Step(0.15f);
        for (int k = 0; k < int(word.size()); ++k)
            ExpectNear(LabelObject(pan().indexes[size_t(k)]).localPosition,
                       pan().letterLocalPositions[size_t(k)]);
    }
}

TEST_F(PanScriptTest, ShuffleOfFewerThanTwoLettersDoesNothing) {
    // One letter, and a word of white space that leaves no letters at all.
    for (const std::string word : {"a", " "}) {
        SCOPED_TRACE("[" + word + "]");
        Open(word);
        TakeSoundEvents();
        const auto before = pan().indexes;
        pan().Shuffle();
        EXPECT_EQ(pan().indexes, before);
        EXPECT_TRUE(TakeSoundEvents().empty());
    }
}

TEST_F(PanScriptTest, TiltsAreWholeDegreesFromMinusTenToNine) {
    Open("planets");
    std::vector<float> tilts;
    auto collect = [&] {
        for (auto& label : pan().letterTexts)
            tilts.push_back(label->gameObject().localRotation);
    };
    // The opening and 40 shuffles give 41 * 7 = 287 tilts for twenty possible values, enough for
    // both ends of the range to turn up.
    collect();
    for (int i = 0; i < 40; ++i) {
        pan().Shuffle();
        collect();
    }
    for (float tilt : tilts) {
        EXPECT_EQ(tilt, std::round(tilt));
        EXPECT_GE(tilt, -10.f);
        EXPECT_LE(tilt, 9.f);
    }
    // The bounds above would also hold if every tilt were 0; these two lines require the full
    // range to be used.
    EXPECT_EQ(*std::min_element(tilts.begin(), tilts.end()), -10.f);
    EXPECT_EQ(*std::max_element(tilts.begin(), tilts.end()), 9.f);
}

TEST_F(PanScriptTest, LoadingAgainReplacesTheLetters) {
    Open("stone");
    // Loads into the same scene, without building a new one. If the old labels stayed, the centre
    // would have 5 + 3 = 8 children.
    pan().Load(Level("tea"));
    Frames(1);
    EXPECT_EQ(pan().numLetters, 3);
    EXPECT_EQ(pan().letterPositions->size(), 3u);
    EXPECT_EQ(centrePoint->childCount(), 3u);
}

}  // namespace
}  // namespace ww::game
