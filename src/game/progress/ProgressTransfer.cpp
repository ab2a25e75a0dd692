/*
 * Carries the preference store out to a progress file and back. The Check functions turn text or a
 * file into a Candidate, the contents plus a summary, without changing the store. Replace and
 * StartOver do change it, and both call WriteAside first and return its error before deleting
 * anything. Failures come back as a Refused or a non-empty error string, which the caller has to
 * test.
 */
#include "game/progress/ProgressTransfer.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <system_error>

#include "engine/Log.h"
#include "engine/Services.h"
#include "framework/AccessOptions.h"
#include "framework/Music.h"
#include "framework/Sound.h"
#include "game/board/GameStateScript.h"
#include "game/rewards/CurrencyController.h"
#include "game/stats/Statistics.h"

namespace ww::game {

namespace fs = std::filesystem;
using engine::Log;
using engine::Services;
using storage::ProgressFile;

namespace {

// The wall clock (local seconds since 1970) as a calendar time.
std::tm LocalTime() {
    // Now() already counts local seconds, so gmtime_r only splits them into fields; localtime_r
    // would apply the zone a second time. The floor keeps times before 1970 in the right second:
    // -0.5 becomes -1, where a plain cast gives 0.
    auto seconds = std::time_t(std::floor(Services::Get().clock.Now()));
    std::tm out{};
    gmtime_r(&seconds, &out);
    return out;
}

// strftime returns the number of characters written, or 0 when the result does not fit, which
// gives an empty string. The longest pattern used here, the backup stamp, needs 17 characters for
// a four-digit year.
std::string Format(const char* pattern) {
    std::tm t = LocalTime();
    char text[64];
    return std::string(text, std::strftime(text, sizeof text, pattern, &t));
}

fs::path DataFolder() {
    const fs::path& dir = Services::Get().dataDir;
    return dir.empty() ? fs::path(".") : dir;
}

bool HasPrefix(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string ProgressTransfer::ExportToString() {
    return ProgressFile::Write(Services::Get().prefs().Entries(), Format("%Y-%m-%d %H:%M"));
}

// The name carries only the day, so two exports on one day share it. Backups add the time and, if
// needed, a counter.
std::string ProgressTransfer::ExportFileName() {
    return EXPORT_PREFIX + Format("%Y-%m-%d") + ".json";
}

// The result holds either the path or an error, never both; callers test the error.
ProgressTransfer::Written ProgressTransfer::ExportTo(const fs::path& file) {
    if (auto error = ProgressFile::WriteFile(file, ExportToString())) {
        Log::Error("Progress: cannot write " + file.string() + ": " + *error);
        return {{}, *error};
    }
    Log::Info("Progress: exported to " + file.string());
    return {file, {}};
}

ProgressTransfer::Exported ProgressTransfer::Export() {
    Exported out{ExportFileName(), {}, {}};
    auto offered = Services::Get().files().Offer(out.name, ExportToString());
    out.folder = std::move(offered.folder);
    out.error = std::move(offered.error);
    if (!out.error.empty())
        Log::Error("Progress: cannot export " + out.name + ": " + out.error);
    else
        Log::Info("Progress: exported " + out.name +
                  (out.folder.empty() ? " as a download" : " to " + out.folder.string()));
    return out;
}

ProgressTransfer::Checked ProgressTransfer::CheckString(std::string_view text) {
    auto read = ProgressFile::Read(text);
    if (auto* refused = std::get_if<ProgressFile::Refused>(&read)) return *refused;
    auto& contents = std::get<ProgressFile::Contents>(read);
    // Summed up while the contents are still in place, because the next line moves them out.
    ProgressSummary summary = Summarise(contents.entries);
    return Candidate{std::move(contents), summary};
}

// Unlike CheckString, this logs the refusal itself, as it knows the file's path.
ProgressTransfer::Checked ProgressTransfer::CheckFile(const fs::path& file) {
    auto read = ProgressFile::ReadFile(file);
    if (auto* refused = std::get_if<ProgressFile::Refused>(&read)) {
        Log::Error("Progress: refusing " + file.string() + ": " + refused->message);
        return *refused;
    }
    auto& contents = std::get<ProgressFile::Contents>(read);
    ProgressSummary summary = Summarise(contents.entries);
    return Candidate{std::move(contents), summary};
}

// The prefix and extension match what ExportFileName builds, so a renamed export may no longer
// match, and backups are covered only if their prefix fits too.
engine::FileExchange::Wanted ProgressTransfer::Importable() {
    return {EXPORT_PREFIX, ".json", ProgressFile::MAX_BYTES};
}

ProgressSummary ProgressTransfer::Summarise(const ProgressFile::Entries& entries) {
    // The game's own readers over a scratch store holding the entries: the file is summed up
    // exactly as the game would read it once imported. The scratch services shadow the real
    // ones only inside this call; they share its resources, hence the encrypted store's salts.
    engine::Resources resources = Services::Get().resources;
    // The resources are copied before this line because from here on Services::Get() yields the
    // scratch object, which the readers below rely on. It goes out of scope on return, and the
    // real services are current again.
    Services scratch;
    scratch.resources = std::move(resources);
    for (const auto& [key, value] : entries)
        scratch.prefs().Set(key, value);
    // A balance that cannot be read counts as the default currency, so the summary still has a
    // number to show.
    auto rubies = CurrencyController::TryGetBalance();
    return {Statistics::Get(Statistics::Counter::LevelsSolved),
            rubies ? rubies.value() : CurrencyController::DEFAULT_CURRENCY};
}

// Takes the same route as a candidate's summary, so the two figures in the import question are
// comparable.
ProgressSummary ProgressTransfer::Current() {
    return Summarise(Services::Get().prefs().Entries());
}

std::string ProgressTransfer::Describe(const ProgressSummary& summary) {
    auto count = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    // Counts of 1 and 12 read "1 level solved, 12 rubies"; 0 takes the plural.
    return count(summary.levelsSolved, "level solved", "levels solved") + ", " +
           count(summary.rubies, "ruby", "rubies");
}

// Decides which keys StartOver keeps. Replace does not consult it, so an import replaces the
// settings as well. A new setting that should survive a fresh start must be recognised here.
bool ProgressTransfer::IsSetting(std::string_view key) {
    if (key == framework::Sound::KEY_ENABLED || key == framework::Music::KEY_ENABLED) return true;
    for (const auto& entry : framework::AccessOptions::ENTRIES)
        if (key == entry.key) return true;
    // The app's remembered window ("window_width", "window_height", "window_fullscreen").
    return HasPrefix(key, "window_");
}

ProgressTransfer::Written ProgressTransfer::WriteAside() {
    std::error_code ec;
    // The error code is not examined: if the folder could not be made, the write in ExportTo fails
    // and reports it.
    fs::create_directories(DataFolder(), ec);
    std::string stem = BACKUP_PREFIX + Format("%Y-%m-%d-%H%M%S");
    fs::path file = DataFolder() / (stem + ".json");
    // A second backup within the same second gets "-2" before the extension, the next "-3", so an
    // existing backup keeps its name.
    for (int n = 2; fs::exists(file, ec); ++n)
        file = DataFolder() / (stem + "-" + std::to_string(n) + ".json");
    return ExportTo(file);
}

ProgressTransfer::Written ProgressTransfer::Replace(const Candidate& candidate) {
    Written aside = WriteAside();
    if (!aside.error.empty()) return aside;
    auto& prefs = Services::Get().prefs();
    // Everything goes first, so a key the file lacks does not survive from the old progress.
    prefs.DeleteAll();
    for (const auto& [key, value] : candidate.contents.entries)
        prefs.Set(key, value);
    GameStateScript::ForgetRunState();
    Log::Info("Progress: imported " + Describe(candidate.summary) + "; the previous progress is " +
              aside.path.string());
    return aside;
}

ProgressTransfer::Written ProgressTransfer::StartOver() {
    Written aside = WriteAside();
    if (!aside.error.empty()) return aside;
    auto& prefs = Services::Get().prefs();
    // Deletes key by key instead of with DeleteAll, so sound, music, access options and the window
    // entries stay.
    for (const auto& [key, value] : prefs.Entries())
        if (!IsSetting(key)) prefs.DeleteKey(key);
    GameStateScript::ForgetRunState();
    Log::Info("Progress: started over; the previous progress is " + aside.path.string());
    return aside;
}

}  // namespace ww::game
