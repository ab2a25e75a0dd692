// The progress group of the settings: "Export progress", "Import progress" and "Start over".
// Both go through the services' file exchange. Export hands out the day's progress file and
// says where it went (the data folder, or a download). Import asks for an export (the one in
// the data folder written last, or the file the player picks), shows what it holds beside the
// current progress and asks; a refused file is named with its reason and changes nothing, a
// cancelled pick changes nothing and says nothing. Start over asks twice. An import or a fresh
// start writes the current progress aside first, replaces the store in the frame of the last "yes"
// (one commit), and reopens the home screen so every screen reads the new progress. Confirmations
// stack over the settings, which show again after a "no".
#pragma once

#include <string>

#include "engine/Component.h"
#include "game/progress/ProgressTransfer.h"

namespace ww::game {

class ProgressSettings : public engine::Component {
  public:
    // The player's texts, from the theme; {0}, {1}, ... stand for what the comments name.
    struct Texts {
        std::string exportedTitle;
        std::string exported;      // {0} the file's name, {1} the folder
        std::string downloaded;    // {0} the file's name
        std::string cannotTitle;   // a failed export, import or fresh start
        std::string exportFailed;  // {0} the reason
        std::string importTitle;
        std::string importAsk;   // {0} the file's name, {1} what it holds, {2} what the player has
        std::string importNone;  // {0} the folder
        std::string unreadable;  // {0} the reason
        std::string nothingChanged;
        std::string asideFailed;  // {0} the reason
        std::string imported;     // the toast after an import
        std::string startOverTitle;
        std::string startOverAsk;
        std::string startOverAgainTitle;
        std::string startOverAgain;
        std::string startedOver;  // the toast after a fresh start
    };
    Texts texts;

    void OnExportClick();
    void OnImportClick();
    void OnStartOverClick();

  private:
    void Tell(const std::string& title, const std::string& message);
    void OnPicked(engine::FileExchange::Picked file);
    void AskToImport(ProgressTransfer::Candidate candidate, const std::string& fileName);
    // After the store was replaced: settings take effect, the home screen opens, a toast.
    void Reopen(const std::string& toast);
};

}  // namespace ww::game
