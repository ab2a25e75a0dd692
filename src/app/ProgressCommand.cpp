/*
 * Exports the saved progress to a file or imports it from one, talking through the streams it is
 * given. Both paths set up services, open the data folder's store into them and let
 * ProgressTransfer do the work. The import keeps a fixed order: check the file, open the store,
 * ask, save the current progress aside, replace, commit. A step that fails prints its reason and
 * returns 1 before the next one runs.
 */
#include "app/ProgressCommand.h"

#include <istream>
#include <ostream>
#include <string>

#include "engine/Log.h"
#include "engine/Services.h"
#include "game/progress/ProgressTransfer.h"
#include "storage/SqlitePreferenceStore.h"

namespace ww::app {

namespace {

using game::ProgressTransfer;

bool SaidYes(std::istream& in) {
    std::string answer;
    if (!std::getline(in, answer)) return false;
    for (char& c : answer)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    auto start = answer.find_first_not_of(" \t\r");
    auto end = answer.find_last_not_of(" \t\r");
    // A blank line ends here as a no; substr would throw if it were given npos as its start.
    if (start == std::string::npos) return false;
    // For " YES\r", lowered to " yes\r", start is 1 and end is 3, so substr(1, 3) leaves "yes".
    answer = answer.substr(start, end - start + 1);
    return answer == "y" || answer == "yes";
}

// The saved progress of the data folder, opened as the game opens it.
bool OpenStore(engine::Services& services, const Options& options, std::ostream& err) {
    auto store = storage::SqlitePreferenceStore::Open(options.dataDir);
    // A store that is not persistent would lose an import when the command ends, so it is turned
    // down before anything uses it.
    if (!store->IsPersistent()) {
        err << "wordwheel: the saved progress in " << options.dataDir.string()
            << " cannot be opened; nothing was changed\n";
        return false;
    }
    services.SetPrefs(std::move(store));
    services.dataDir = options.dataDir;
    return true;
}

}  // namespace

int RunProgressCommand(const Options& options, std::istream& in, std::ostream& out,
                       std::ostream& err) {
    engine::Log::SetLevel(options.logLevel);
    engine::Services services;
    if (options.assetsDir) services.resources.SetRoot(*options.assetsDir);
    if (options.clock) services.clock.Set(*options.clock);

    // Export wins when both options are set, as this branch returns on every path. The code after
    // it reads importProgress without a test, so one of the two must be set; main calls only then.
    if (options.exportProgress) {
        if (!OpenStore(services, options, err)) return 1;
        auto written = ProgressTransfer::ExportTo(*options.exportProgress);
        if (!written.error.empty()) {
            err << "wordwheel: cannot write " << options.exportProgress->string() << ": "
                << written.error << '\n';
            return 1;
        }
        out << "Exported " << ProgressTransfer::Describe(ProgressTransfer::Current()) << " to "
            << written.path.string() << '\n';
        return 0;
    }

    const std::string file = options.importProgress->string();
    auto checked = ProgressTransfer::CheckFile(*options.importProgress);
    if (auto* refused = std::get_if<storage::ProgressFile::Refused>(&checked)) {
        err << "wordwheel: " << file << ": " << refused->message << " Nothing was changed.\n";
        return 1;
    }
    const auto& candidate = std::get<ProgressTransfer::Candidate>(checked);
    if (!OpenStore(services, options, err)) return 1;
    out << file << " holds " << ProgressTransfer::Describe(candidate.summary);
    if (!candidate.contents.exported.empty())
        out << " (exported " << candidate.contents.exported << ")";
    out << ".\nYour progress now: " << ProgressTransfer::Describe(ProgressTransfer::Current())
        << ".\nReplace your progress with the file's? Yours is saved aside first. [y/N] "
        << std::flush;
    if (!SaidYes(in)) {
        out << "\nNothing was changed.\n";
        return 1;
    }
    auto aside = ProgressTransfer::Replace(candidate);
    if (!aside.error.empty()) {
        err << "wordwheel: your progress could not be saved aside (" << aside.error
            << "); nothing was changed\n";
        return 1;
    }
    // The import lasts only once this commit succeeds. The copy set aside is already written by
    // then, so a failure here can still name it.
    if (!services.prefs().Save()) {
        err << "wordwheel: the imported progress could not be saved; your progress is as it was "
               "(also kept in "
            << aside.path.string() << ")\n";
        return 1;
    }
    out << "Imported. Your previous progress is kept in " << aside.path.string() << '\n';
    return 0;
}

}  // namespace ww::app
