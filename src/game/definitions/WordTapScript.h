// Makes its object's push button open the definition card of a word: a solved line of the
// board, or a word in the extra-word dialog's list. `word` says which word, and gives the
// empty text while there is nothing to show (an unsolved line: no card, no sound, so a tap
// never gives an answer away).
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "framework/DialogType.h"
#include "game/definitions/WordBook.h"

namespace ww::game {

class WordTapScript : public engine::Component {
  public:
    std::function<std::string()> word;
    framework::DialogShow show = framework::DialogShow::DONT_SHOW_IF_OTHERS_SHOWING;
    WordKind kind = WordKind::Answer;  // what a report of it says

    void Start() override;
    void OnTap();
};

}  // namespace ww::game
