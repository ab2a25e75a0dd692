// The book of words as a dialog: every word the player has found (WordBook), in the order
// found or from A to Z, and narrowed by typing: letters add to the search (the words that
// start with it stay), Backspace takes the last one back. A player without a keyboard taps
// the search to bring up on-screen letters, which type the same way; the list gives them
// the room they take. Each word is a chip that opens its
// definition card over the book. The list scrolls (drag, mouse wheel) and only the rows in
// view exist as objects, rebound to their words as it scrolls, so a book of thousands of
// words opens and scrolls as fast as a short one. It reads the book when it starts and
// changes no saved state.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "framework/Dialog.h"
#include "game/definitions/WordBook.h"

namespace ww::engine {
class Text;
class Image;
class ScrollRect;
}  // namespace ww::engine

namespace ww::game {

class WordBookDialog : public framework::Dialog {
  public:
    static constexpr std::size_t MAX_QUERY = 15;

    // Set in the scene.
    engine::Ref<engine::ScrollRect> view;  // its content is the list
    engine::Template item;                 // a chip: a button with an Image and "Text"
    engine::Vec2 cellSize, spacing;        // of the chips, canvas px
    int columns = 2;
    engine::Ref<engine::Text> searchText;  // the search, or `searchPrompt` while empty
    engine::Ref<engine::Text> countText;   // "N words"
    engine::Ref<engine::GameObject> emptyMessage;
    engine::Ref<engine::Image> orderFoundButton, orderAlphaButton;  // the chosen one lit
    engine::Ref<engine::Text> orderFoundLabel, orderAlphaLabel;
    engine::Color chosenColor, otherColor, chosenTextColor, otherTextColor;
    engine::Color answerColor, extraColor;
    engine::Ref<engine::GameObject> letterPad;  // the on-screen letters, hidden until asked for
    float letterPadRoom = 0;                    // of the list's height while they show, canvas px
    engine::Color searchColor, promptColor;
    std::string searchPrompt, emptyBookText, noMatchText;

    bool alphabetical = false;
    bool lettersShown = false;
    std::string query;  // upper case
    // The entries shown, by index into the book, in the order shown.
    std::vector<std::size_t> shown;

    void Start() override;
    void Update() override;
    void SetAlphabetical(bool on);
    void ShowLetters(bool on);
    void Type(char letter);
    void Erase();
    // The word shown at `index`, "" past the end.
    std::string WordAt(std::size_t index) const;
    void DescribeFields(nlohmann::json& out) const override;

  private:
    void Select();
    void Bind();
    void OpenCard(std::size_t slot);

    WordBook book_;
    std::vector<engine::Ref<engine::GameObject>> pool_;
    std::vector<std::size_t> bound_;  // the shown index each pooled chip stands for
    int firstRow_ = -1;
};

// On the book's list: keeps it clear of the letter keys. It takes whatever height the
// panel's fit last gave the list, less the keys' room while they show; being on the list, it
// runs after the panel's own fit in a frame, so the two never take turns on screen.
class WordBookListRoom : public engine::Component {
  public:
    engine::Ref<WordBookDialog> dialog;

    void Update() override;

  private:
    float given_ = -1;    // the height the list had before this took room from it
    float applied_ = -1;  // what this last set
};

}  // namespace ww::game
