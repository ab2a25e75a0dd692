#include "game/wheel/KeyboardWordInput.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/LineRenderer.h"
#include "game/wheel/WheelTestScene.h"

namespace ww::game {
namespace {

using engine::KeyCode;
using Chain = std::vector<int>;

class KeyboardWordInputTest : public testing::WheelFixture {
  protected:
    // A wheel whose slots read "LOOP": the same letter at two slots.
    void OpenLoop() {
        Build([](engine::GameObject& root) { root.AddComponent<KeyboardWordInput>(); });
        pan().Load(testing::Level("loop"));
        pan().indexes = {0, 1, 2, 3};
        pan().panWord = "loop";
        preview().word = "LOOP";
        Frames(1);
    }
    void Type(KeyCode code, char letter = 0) {
        engine().input().QueueKey({code, letter});
        Frames(1);
    }
    void Type(const std::string& letters) {
        for (char c : letters)
            Type(KeyCode::Letter, c);
    }
};

TEST_F(KeyboardWordInputTest, TypedLettersPickFreeSlotsAndEnterSendsTheWord) {
    OpenLoop();
    Type("OOLX");  // a letter not on the wheel, or with no free slot left, is ignored
    Type("O");
    EXPECT_EQ(drawer().currentIndexes, (Chain{1, 2, 0}));
    EXPECT_EQ(preview().GetText(), "OOL");
    EXPECT_TRUE(content().activeSelf());
    EXPECT_EQ(line->positionCount(), (3 + 2) * 8);

    Type(KeyCode::Backspace);
    EXPECT_EQ(drawer().currentIndexes, (Chain{1, 2}));
    EXPECT_EQ(preview().GetText(), "OO");
    Type(KeyCode::Enter);
    EXPECT_EQ(words, std::vector<std::string>{"OO"});
    EXPECT_TRUE(drawer().currentIndexes.empty());
    EXPECT_EQ(line->positionCount(), 0);

    // Emptied by Backspace, a word is dropped rather than sent; Enter on nothing sends nothing.
    Type("p");
    Type(KeyCode::Backspace);
    EXPECT_FALSE(content().activeSelf());
    Type(KeyCode::Enter);
    EXPECT_EQ(words.size(), 1u);
}

TEST_F(KeyboardWordInputTest, AFingerOnTheScreenOwnsTheWord) {
    OpenLoop();
    Down({20, 20});
    Type("L");
    EXPECT_TRUE(drawer().currentIndexes.empty());
    Up({20, 20});
    Type("L");
    EXPECT_EQ(drawer().currentIndexes, Chain{0});
}

}  // namespace
}  // namespace ww::game
