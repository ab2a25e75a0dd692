// Files exchanged with a player in a browser page (web/pre.js does the page's part). An
// offered file becomes a download under its name, with exactly the bytes the desktop would
// write. A pick opens the browser's file picker; browsers open one only inside a player's
// gesture, so the page runs the frame of a release or a key at once, within its event
// (BrowserSession::Gesture), and a pick asked for in that frame opens while the gesture
// holds. The page reads the chosen file (no further than the wanted size) into the page's
// memory and hands it over between frames; a cancelled picker answers nothing.
#pragma once

#include <string>

#include "engine/FileExchange.h"

namespace ww::app {

class BrowserFileExchange : public engine::FileExchange {
  public:
    Offered Offer(const std::string& name, const std::string& text) override;
    bool Pick(const Wanted& wanted, PickedHandler picked) override;

    // The page's answer to the last pick: the file chosen, copied to `path` in the page's
    // memory (removed here), or why it could not be read.
    void Answer(const std::string& path, const std::string& name, const std::string& error);

  private:
    Wanted wanted_;
    PickedHandler picked_;
};

}  // namespace ww::app
