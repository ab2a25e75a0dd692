// What a level says aloud while reading aloud is on: each letter as a drag or typing adds
// or takes it, what a finished word came to (the answer and its line, an extra word, the
// reason a word was not taken), the wheel's new order after a shuffle, a hint's line, the
// rubies gained; and, on request, the board (Shift+B: the lines left by length, the letters
// each shows, the extra words found) and the wheel (Shift+W). The request keys take a
// modifier so every plain letter still types; they work while no dialog shows. The
// sentences are the scene's (`texts`), with {0}, {1} for what changes. One per gameplay
// scene; it listens to the wheel, the drag input, the board and the ruby balance.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "game/board/AnswerCheck.h"

namespace ww::game {

class AnswerFeedbackScript;
class ExtraWordScript;
class LineDrawerScript;
class PanScript;
class WordRegionScript;

class PlayNarration : public engine::Component {
  public:
    struct Texts {
        std::string wheel;                 // {0}: the letters
        std::string removed;               // {0}: the letter
        std::string answer;                // {0}: the word, {1}: its line
        std::string extraWord;             // {0}: the word
        std::string refused;               // {0}: the word, {1}: the reason
        std::string hint;                  // {0}: the line as the board summary says it
        std::string rubies;                // {0}: how many
        std::string blank;                 // a cell still to find
        std::string line;                  // {0}: its number, {1}: its length, {2}: its cells
        std::string linesLeft;             // {0}: how many, {1}: how many of each length
        std::string lengthCount;           // {0}: how many, {1}: the length
        std::string extraWords;            // {0}: the words
        std::string noExtraWords;          // none found yet
        std::vector<std::string> numbers;  // "zero", "one", ... (else digits)
    };
    Texts texts;

    engine::Ref<PanScript> wheel;
    engine::Ref<LineDrawerScript> drawer;
    engine::Ref<WordRegionScript> board;
    engine::Ref<ExtraWordScript> extraWords;
    engine::Ref<AnswerFeedbackScript> feedback;

    // Shift+B and Shift+W: the keys that ask, not letters to type.
    static bool IsRequestKey(const engine::KeyEvent& key);

    std::string WheelText() const;
    std::string BoardText() const;
    std::string LineText(int index) const;  // line `index` of the board, from 0
    void SayOutcome(const AnswerCheck& check, const std::string& word);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    std::string Number(int n) const;
    void ChainChanged(const std::vector<int>& chain);
    std::vector<int> chain_;
};

}  // namespace ww::game
