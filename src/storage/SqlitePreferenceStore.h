// The durable preference store: the platform store of the desktop game, kept in an SQLite
// database "prefs.sqlite3" in the data directory. The app opens it once at start and hands it
// to the engine's services; everything else reaches it through PreferenceStore.
//
// Guarantees:
// - Open() never fails. A file that SQLite calls damaged (not a database, corrupt, failing
//   PRAGMA quick_check, or a prefs table of the wrong shape) is renamed aside to
//   "prefs.sqlite3.damaged-<unix time>" (with its journal files), kept, logged, and a
//   fresh store starts. A directory or file that cannot be used for any other reason (no
//   permission, locked past the busy timeout, I/O error) is left untouched, logged, and the
//   game plays on an empty in-memory store whose saves fail: it never writes over a file it
//   could not read.
// - Reads come from memory (the whole table is read at open). Save() writes every set and
//   delete since the last successful save in one transaction (WAL, synchronous=FULL), so a
//   crash or power cut keeps either all of a save or none of it. A failed save is logged and
//   keeps everything pending for the next one. A store that could not be opened for a
//   passing reason (locked, no permission, no space) tries to open the file again at every
//   REOPEN_EVERY-th failed save, without waiting on locks; once open, what the file holds
//   wins (the session began without it) and the session's other changes are written.
// - A damaged file is salvaged: every row that can still be read goes into the fresh store
//   before the damaged file is moved aside, and is written with the first save.
// - The player is told once (TakePlayerNotice) when progress cannot be saved, and when a
//   damaged file was recovered, with what was kept.
// - Only keys changed in this process are written, so a second copy of the game on the same
//   directory (SQLite's locking serialises the two) never overwrites the other's keys with
//   stale values.
// - Unsaved changes are not written on destruction: saving is the caller's decision.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/PreferenceStore.h"

namespace ww::storage {

class SqlitePreferenceStore final : public engine::PreferenceStore {
    struct Token {
        explicit Token() = default;
    };

  public:
    static constexpr const char* FILE_NAME = "prefs.sqlite3";
    // How long a save or the opening read waits for another copy of the game to finish its
    // own save before giving up (the save then stays pending).
    static constexpr int BUSY_TIMEOUT_MS = 500;
    static constexpr int REOPEN_EVERY = 10;

    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& dataDir);

    SqlitePreferenceStore(Token, std::filesystem::path file);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::optional<engine::PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, engine::PrefValue value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, engine::PrefValue>> Entries() const override;
    std::optional<std::string> TakePlayerNotice() override;

    // False when the store runs in memory only (see Open).
    bool IsPersistent() const { return connection_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }
    // Keys changed since the last successful save (a DeleteAll counts once).
    std::size_t PendingCount() const { return dirty_.size() + (clearAll_ ? 1 : 0); }
    // Tells the player once that progress cannot be saved, for `why` (a reason in words:
    // the kind of failure is read from it). Also for what the store cannot see itself: a
    // folder that takes the file but keeps nothing past this session.
    void NoticeCannotSave(const std::string& why);

  protected:
    bool WritePending() override;
    bool HasPendingChanges() const override { return PendingCount() > 0; }

  private:
    class Connection;

    std::filesystem::path file_;
    std::unique_ptr<Connection> connection_;
    std::map<std::string, engine::PrefValue, std::less<>> entries_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
    // Failures in a row: only the first is logged (the engine retries every few frames).
    int failedSaves_ = 0;
    std::optional<std::string> notice_;
    bool noticeGiven_ = false;  // of a failure to save; told again after saving worked

    bool Reopen();
};

}  // namespace ww::storage
