// The look of extra words and rubies on the gameplay screen: the bonus button with its bar
// and its two lights, the already-found bubble, the extra-word counter wired to them, the
// flying ruby and the extra-word reward dialog. The gameplay scene places the button and
// hands the board's extra words to the counter; the dialog manager builds the dialog by
// type. Feedback sounds (a sparkle when a word lands, coins when a ruby lands) are set here,
// apart from the counter's and the dialog's own rules.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "scenes/Builder.h"

namespace ww::game {
class ExtraWordScript;
}

namespace ww::scenes {

inline constexpr float BONUS_LIGHT = 230;       // the landing burst behind the button
inline constexpr float BONUS_OPEN_LIGHT = 176;  // the glow ring while a claim waits
inline constexpr float RUBY_FLY_SIZE = 120;     // canvas px at scale 1
inline constexpr engine::Vec2 EXIST_MESSAGE_SIZE{330, 80};
// The extra-word dialog: the bonus on top, the words found below it.
inline constexpr engine::Vec2 EXTRA_DIALOG_PANEL{900, 1500};
inline constexpr float EXTRA_DIALOG_HINT_Y = 520;
inline constexpr float EXTRA_DIALOG_BAR_Y = 410;
inline constexpr float EXTRA_DIALOG_TEXT_Y = 330;
inline constexpr float EXTRA_DIALOG_PAID_X = 260;
inline constexpr float EXTRA_DIALOG_CLAIM_Y = 140;
inline constexpr engine::Vec2 EXTRA_DIALOG_BAR{640, 56};
inline constexpr float FOUND_WORDS_HEADING_Y = 20;
inline constexpr float FOUND_WORDS_TOP = -30;
inline constexpr engine::Vec2 FOUND_WORDS_VIEW{800, 690};
inline constexpr engine::Vec2 FOUND_WORD_ITEM{240, 96};  // a finger's height
inline constexpr engine::Vec2 FOUND_WORD_SPACING{20, 20};
inline constexpr int FOUND_WORD_COLUMNS = 3;

// "ButtonExtraWord" at `at` (opens the ExtraWord dialog) with its bar and lights, the
// already-found bubble at `messageAt`, and the counter whose flights run from `beginPoint`
// to the button. Also keeps the button's bar on the saved progress.
game::ExtraWordScript& BuildExtraWords(Ui canvas, engine::Vec2 at, engine::Vec2 messageAt,
                                       engine::GameObject& beginPoint);
// MonoUtilsScript::rubyFly: a ruby that draws above the dialogs and pays on landing.
void BuildRubyFly(engine::GameObject& root);

namespace dialogs {
// The ExtraWord dialog: title "Extra words", the bar, "current/target", "ButtonClaim",
// "ButtonClose", and the level's found words ("FoundWord_<i>"), each opening its definition.
void BuildExtraWordDialog(engine::GameObject& root);
}  // namespace dialogs

}  // namespace ww::scenes
