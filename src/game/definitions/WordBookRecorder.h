// Records the words the player spells into the book of words, in the frame of the find, so
// the word reaches the file with the rest of what the find changed. The gameplay scene has
// one (`instance`), which keeps the book loaded so a find is checked in memory; without one
// a find loads the book for itself.
#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "game/definitions/WordBook.h"

namespace ww::game {

class WordBookRecorder : public engine::Component {
  public:
    static WordBookRecorder* instance;

    // A word found on the board in play.
    static void Record(const std::string& word, WordKind kind);

    void Awake() override;
    void OnDestroy() override;

  private:
    std::optional<WordBook> book_;
};

}  // namespace ww::game
