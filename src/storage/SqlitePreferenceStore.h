// The durable preference store: the platform store of the desktop game, kept in an SQLite
// database "prefs.sqlite3" in the data directory. The app opens it once at start and hands it
// to the engine's services; everything else reaches it through PreferenceStore.
//
// Guarantees:
// - Open() never fails. A file that SQLite calls damaged (not a database, corrupt, of an
//   "unsupported file format", failing PRAGMA integrity_check, or a prefs table of the wrong
//   shape) is renamed aside to
//   "prefs.sqlite3.damaged-<unix time>" (with its journal files), kept, logged, and a
//   fresh store starts. A file that cannot be opened for writing for any other reason (no
//   permission, a read-only folder, no space, a file-size limit, locked past the busy
//   timeout, a journal that cannot be made) is left untouched and logged; its entries are
//   read read-only (through SQLite's shared memory, else as an immutable file) and shown, and
//   the game plays on them in memory with saves failing. Where nothing can be read the game
//   plays on an empty in-memory store. It never writes over a file it could not read.
// - Reads come from memory (the whole table is read at open). Save() writes every set and
//   delete since the last successful save in one transaction (WAL, synchronous=FULL), so a
//   crash or power cut keeps either all of a save or none of it. The journal stays small: it
//   is folded in every CHECKPOINT_PAGES pages and whenever the frames go idle. A failed save is
//   logged and keeps everything pending for the next one. A store that could not be opened for a
//   passing reason (locked, no permission, no space) tries to open the file again at every
//   REOPEN_EVERY-th failed save, without waiting on locks. Once open, entries the session did
//   not change are the file's, and its changes are saved as any save is: on top of what the
//   session read where it began from the read-only view, while the file's value stands for a
//   key the session changed without having read it (a game begun from nothing).
// - A damaged file is salvaged: every row that can still be read is written into a fresh
//   store built beside it ("prefs.sqlite3.salvaged"), then the damaged file is moved aside
//   and the fresh one renamed into its place, all inside Open(), so a kill at any moment
//   leaves the damaged file (salvaged again at the next start) or the salvage, never less.
// - The player is told once (TakePlayerNotice) when progress cannot be saved, when a
//   damaged file was recovered, with what was kept, and when the file held nothing (SQLite
//   takes a 0- or 1-byte file for a new database).
// - Only keys changed in this process are written, and each is first compared, inside the
//   save's transaction, with what this process last read or wrote there. A key another
//   writer changed meanwhile (a second copy that bypassed the app's folder lock, a tool) is
//   never overwritten from a stale view: the merge function may combine the two (counters
//   and balances add this session's change to the file's value), else the file's value
//   stands and this session's change to that key is dropped and logged.
// - Unsaved changes are not written on destruction: saving is the caller's decision.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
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
    // The journal is folded into the file once it holds this many pages, and cut back to
    // JOURNAL_LIMIT_BYTES when it starts over, so it never grows with the number of saves
    // (each frame's save adds a page or two).
    static constexpr int CHECKPOINT_PAGES = 8;
    static constexpr int JOURNAL_LIMIT_BYTES = 32 * 1024;

    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& dataDir);

    // Decides a key that another writer changed in the file since this process last read or
    // wrote it: `base` is what this process knew the file to hold, `file` what it holds now,
    // `mine` this session's value (absent: removed). Returns the value to write, or nothing
    // to keep the file's.
    using MergeFn = std::function<std::optional<engine::PrefValue>(
        std::string_view key, const std::optional<engine::PrefValue>& base,
        const std::optional<engine::PrefValue>& file,
        const std::optional<engine::PrefValue>& mine)>;
    void SetMerge(MergeFn merge) { merge_ = std::move(merge); }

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
    // Folds the journal into the file and cuts it to nothing.
    void Idle() override;

  private:
    class Connection;

    std::filesystem::path file_;
    std::unique_ptr<Connection> connection_;
    std::map<std::string, engine::PrefValue, std::less<>> entries_;
    // What the file held when this process last read or wrote each key.
    std::map<std::string, engine::PrefValue, std::less<>> saved_;
    MergeFn merge_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
    // Failures in a row: only the first is logged (the engine retries every few frames).
    int failedSaves_ = 0;
    std::optional<std::string> notice_;
    bool noticeGiven_ = false;  // of a failure to save; told again after saving worked

    bool Reopen();
};

}  // namespace ww::storage
