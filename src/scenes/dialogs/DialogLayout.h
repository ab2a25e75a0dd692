// Shared pieces of every dialog template: the root (a canvas on the "Dialog" sorting layer
// with the show and hide animation), the cream panel with its title, and the buttons.
// Dialog layout sizes live here; colours and the common sizes come from the theme.
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "scenes/Builder.h"

namespace ww::framework {
class Dialog;
}

namespace ww::scenes::dialogs {

inline constexpr engine::Vec2 PANEL_SIZE{900, 760};
inline constexpr float TITLE_Y = 270;
inline constexpr float MESSAGE_Y = 60;
inline constexpr float MESSAGE_WIDTH = 780;
inline constexpr float BUTTON_Y = -230;
inline constexpr float BUTTON_PAIR_X = 220;  // either side of the centre
inline constexpr float CLOSE_INSET = 70;     // from the panel's top right corner
inline constexpr float SHOW_SECONDS = 0.25f;
inline constexpr float HIDE_SECONDS = 0.2f;
inline constexpr float SHOW_FROM_SCALE = 0.85f;
inline constexpr float HIDE_TO_SCALE = 0.9f;
inline constexpr const char* HIDE_STATE = "Hide";

struct DialogFrame {
    Ui root;
    Ui panel;
    engine::GameObject& title;
};

// Makes `root` a dialog root with a panel named "Panel" and a title label named "Title"
// (TITLE_Y below the top of a panel of the usual size, as far below the top of another).
DialogFrame BuildDialogFrame(engine::GameObject& root, const std::string& titleText,
                             engine::Vec2 panelSize = PANEL_SIZE);
// Scale-and-fade: "Idle", "Show" (on "show", back to "Idle" when done), "Hide" (on "hide").
void AddDialogAnimator(engine::GameObject& root);
// Points the dialog at its animation, title and message.
void BindDialog(framework::Dialog& dialog, const DialogFrame& frame,
                engine::GameObject* message = nullptr);

// A wrapped text label named "Message" in the middle of the panel.
engine::GameObject& AddMessage(Ui panel);
// A rounded push button with a caption; `primary` ones are amber, the others blue.
Ui AddButton(Ui parent, const std::string& name, const std::string& caption, float x, float y,
             bool primary);
// "ButtonWordBook" of `size` at (x, y): opens the book of words over the dialog, which comes
// back when the book closes.
Ui AddWordBookButton(Ui panel, float x, float y, engine::Vec2 size, framework::Dialog& dialog);
// The round close button in the panel's top right corner ("ButtonClose"), whatever its size.
Ui AddCloseButton(Ui panel);
// A press of `button` plays the dialog's click, then does `action`, or closes the dialog.
void OnPress(Ui button, framework::Dialog& dialog, std::function<void()> action = {});
// A word's chip in a list of words (the found words, the word book): a pill of `chip` size
// with a bold "Text" label that follows the letter size.
void BuildWordChip(engine::GameObject& root, engine::Vec2 chip);

}  // namespace ww::scenes::dialogs
