// Pieces every screen shares, in the theme's look: the gradient backdrop, the round icon
// button (pause, back, shuffle, hint, rate…), the top bar's buttons, title and ruby balance.
#pragma once

#include <string>

#include "engine/DrawList.h"
#include "scenes/Builder.h"

namespace ww::engine {
class Text;
}

namespace ww::scenes {

// The full-screen gradient behind a screen; it catches no touches.
void AddBackground(Ui canvas);
// A round button of the theme's icon-button size at (x, y) with `icon` in its middle.
Ui RoundIconButton(Ui parent, const std::string& name, float x, float y, engine::Icon icon);
// The continue button (game::ButtonContinue) at (x, y): the furthest unlocked level in one
// tap, its number over the game's and its world's name on two lines.
Ui ContinueButton(Ui parent, float x, float y);
// The box `text` needs at the letter scale: its width (its widest line, broken within `width`
// when it wraps) and the height that holds it.
engine::Vec2 LabelRoom(const engine::Text& text, float letterScale, float width = 0);
// The height of a label's box at the letter scale, from its design height: the room the
// design leaves around its letters grows with them.
float GrownHeight(const engine::Text& text, float letterScale, float designHeight, float width = 0);
// Sizes a ContinueButton for its labels at `letterScale`, at most `maxWidth` wide: its level
// goes onto a line of its own where one line would not hold it. Returns its height.
float FitContinueButton(Ui go, float letterScale, float maxWidth);
// A bar of the player's progress through the whole game (one segment a world) or, with
// `world`, through one world.
Ui ProgressBar(Ui parent, const std::string& name, float x, float y, float width, int world = -1);
// The holder of a screen's top bar items: it spans the canvas and keeps the bar's distance
// from the window's top edge (a phone taller than 9:16 shows room above the canvas).
Ui TopBar(Ui canvas);
// The top bar's centre line, canvas px up from the canvas's centre (the holder's centre).
float TopBarY();
// A round icon button in the top bar, `slot` steps right of its left corner.
Ui TopBarButton(Ui parent, const std::string& name, engine::Icon icon, int slot = 0);
// The top bar's title box in its middle, `size` (theme::size::TOP_BAR_TITLE…).
Ui TopBarTitle(Ui parent, const std::string& name, engine::Vec2 size);
// In landscape, where the scene spans the wide window, a top bar item keeps the inset from
// the window's nearer side that it has from the canvas's in portrait.
void KeepSideInsetInLandscape(Ui item);
// The ruby balance in its pill, centred `y` on the canvas (the top bar by default) and
// BALANCE_INSET in from its right edge: the ruby and the amount, which follows the balance
// (game::CurrencyBallance).
Ui RubyBalance(Ui parent, float y = TopBarY());
// Marks every label at or below `root` to follow the player's letter size.
void FollowLetterScale(engine::GameObject& root);
// Marks every label at or below `root` that has no letter rule of its own to follow the
// letter size as far as its box holds it: for screens whose layout stands fixed.
void FitLetterScale(engine::GameObject& root);

}  // namespace ww::scenes
