#include "game/navigation/QuitGameDialog.h"

#include "engine/Services.h"

namespace ww::game {

void QuitGameDialog::Start() {
    YesNoDialog::Start();
    // The application saves as it ends, after every quit hook has run.
    onYesClick = [] { engine::Services::Get().RequestQuit(); };
}

}  // namespace ww::game
