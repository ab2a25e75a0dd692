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
inline constexpr float EXTRA_DIALOG_BAR_Y = 40;
inline constexpr float EXTRA_DIALOG_TEXT_Y = -40;
inline constexpr float EXTRA_DIALOG_HINT_Y = 150;
inline constexpr engine::Vec2 EXTRA_DIALOG_BAR{640, 56};

// "ButtonExtraWord" at `at` (opens the ExtraWord dialog) with its bar and lights, the
// already-found bubble at `messageAt`, and the counter whose flights run from `beginPoint`
// to the button. Also keeps the button's bar on the saved progress.
game::ExtraWordScript& BuildExtraWords(Ui canvas, engine::Vec2 at, engine::Vec2 messageAt,
                                       engine::GameObject& beginPoint);
// MonoUtilsScript::rubyFly: a ruby that draws above the dialogs and pays on landing.
void BuildRubyFly(engine::GameObject& root);

namespace dialogs {
// The ExtraWord dialog: title "Extra words", the bar, "current/target", "ButtonClaim" and
// "ButtonClose".
void BuildExtraWordDialog(engine::GameObject& root);
}  // namespace dialogs

}  // namespace ww::scenes
