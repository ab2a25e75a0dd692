#include "storage/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/Log.h"

namespace ww::storage {

namespace fs = std::filesystem;
using engine::Log;
using engine::PrefType;
using engine::PrefValue;

namespace {

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// SQLite stores a NaN double as NULL, which the NOT NULL value column refuses: one NaN
// float would then fail every later save. It is kept as this text instead.
constexpr std::string_view NAN_TEXT = "nan";

std::string Describe(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (SQLite code " + std::to_string(rc) + ")";
}

// Damage is a property of the file; everything else (locks, permissions, I/O, memory) is a
// property of the moment, and moving the file aside for it would throw away good progress.
bool IsDamage(int rc) {
    int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

struct Failure {
    bool damaged = false;
    std::string reason;
};

// Runs a statement that returns no rows we need; SQLITE_OK or the failing code.
int Run(sqlite3_stmt* stmt) {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Text(sqlite3_stmt* stmt, int column) {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return p ? std::string(p, std::size_t(sqlite3_column_bytes(stmt, column))) : std::string();
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// A row read back as it was written, or nothing for a row this program never writes.
std::optional<PrefValue> ReadValue(sqlite3_stmt* row) {
    int declared = sqlite3_column_int(row, 1);
    int storage = sqlite3_column_type(row, 2);
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
    switch (declared) {
        case int(PrefType::Int): {
            if (storage != SQLITE_INTEGER) return std::nullopt;
            sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (v < std::numeric_limits<std::int32_t>::min() ||
                v > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            return PrefValue::Int(std::int32_t(v));
        }
        case int(PrefType::Float):
            if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
                return PrefValue::Float(float(sqlite3_column_double(row, 2)));
            if (storage == SQLITE_TEXT && Text(row, 2) == NAN_TEXT)
                return PrefValue::Float(std::numeric_limits<float>::quiet_NaN());
            return std::nullopt;
        case int(PrefType::String):
            if (storage != SQLITE_TEXT) return std::nullopt;
            return PrefValue::String(Text(row, 2));
        default:
            return std::nullopt;
    }
}

// The first name not taken among "<file>.damaged-<unix time>", then ".2", ".3", ...: a
// damaged file is evidence and is never overwritten.
fs::path AsideName(const fs::path& file) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    std::string base =
        file.string() + ".damaged-" +
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    std::error_code ec;
    fs::path candidate = base;
    for (int n = 2; fs::exists(candidate, ec) || fs::exists(candidate.string() + "-wal", ec); ++n)
        candidate = base + "." + std::to_string(n);
    return candidate;
}

// Moves the damaged file and its journal files aside; false (with the reason) when the main
// file or a journal that would otherwise be replayed into the fresh store cannot be moved.
bool MoveAside(const fs::path& file, fs::path& aside, std::string& error) {
    aside = AsideName(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path journal = file.string() + suffix;
        if (!fs::exists(journal, ec)) continue;
        fs::rename(journal, aside.string() + suffix, ec);
        if (ec) {
            error = "cannot move " + journal.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace

class SqlitePreferenceStore::Connection {
  public:
    using Entries = std::map<std::string, PrefValue, std::less<>>;

    // Opens and checks the file and reads every entry into `entries`.
    static std::variant<std::unique_ptr<Connection>, Failure> Open(
        const fs::path& file, Entries& entries, int busyTimeoutMs = BUSY_TIMEOUT_MS) {
        auto c = std::make_unique<Connection>();
        if (auto failure = c->OpenAndLoad(file, entries, busyTimeoutMs)) return *failure;
        return c;
    }

    // Every row of a damaged file that can still be read, read-only and row by row; reading
    // stops at the first page SQLite cannot walk.
    static Entries Salvage(const fs::path& file) {
        Entries rows;
        // Immutable: no lock, no journal file, nothing written beside the evidence.
        std::string uri = "file:";
        for (char c : file.string()) {
            if (c == '%' || c == '?' || c == '#') {
                static constexpr char HEX[] = "0123456789ABCDEF";
                uri += '%';
                uri += HEX[(static_cast<unsigned char>(c) >> 4) & 0xF];
                uri += HEX[static_cast<unsigned char>(c) & 0xF];
            } else {
                uri += c;
            }
        }
        uri += "?immutable=1";
        sqlite3* raw = nullptr;
        int rc =
            sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        DbPtr db(raw);
        if (rc != SQLITE_OK) return rows;
        // Lets SQLite read a file shorter than its header says (a cut-off copy) instead of
        // refusing it whole; the connection is read-only, so nothing can be written.
        sqlite3_exec(db.get(), "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
        auto prepare = [&](const char* sql) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db.get(), sql, -1, &stmt, nullptr);
            return StmtPtr(stmt);
        };
        auto take = [&](sqlite3_stmt* row) {
            if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return;
            auto value = ReadValue(row);
            // A page cut off by the end of the file reads as zeros; no text this program
            // writes holds a NUL, so such a row is not taken.
            if (!value || (value->type == PrefType::String &&
                           value->stringValue.find('\0') != std::string::npos))
                return;
            std::string key = Text(row, 0);
            if (key.find('\0') == std::string::npos)
                rows.insert_or_assign(std::move(key), std::move(*value));
        };
        // A walk of the whole table stops at the first page it cannot read; looking rows up
        // one by one then finds those that stand on readable pages past it.
        sqlite3_int64 highest = 0;
        if (StmtPtr scan = prepare("SELECT key, type, value, rowid FROM prefs")) {
            while (sqlite3_step(scan.get()) == SQLITE_ROW) {
                take(scan.get());
                highest = std::max(highest, sqlite3_column_int64(scan.get(), 3));
            }
        }
        StmtPtr one = prepare("SELECT key, type, value FROM prefs WHERE rowid = ?1");
        if (!one) return rows;
        constexpr sqlite3_int64 MAX_PROBES = 100000, MISSES_PAST_HIGHEST = 2000;
        for (sqlite3_int64 id = 1, lastFound = highest;
             id <= MAX_PROBES && id <= std::max(lastFound, highest) + MISSES_PAST_HIGHEST; ++id) {
            sqlite3_bind_int64(one.get(), 1, id);
            if (sqlite3_step(one.get()) == SQLITE_ROW) {
                take(one.get());
                lastFound = std::max(lastFound, id);
            }
            sqlite3_reset(one.get());
        }
        return rows;
    }

    // Writes the changes in one transaction; on failure nothing is written and the reason is
    // returned.
    std::optional<std::string> Save(const Entries& entries,
                                    const std::set<std::string, std::less<>>& dirty,
                                    bool clearAll) {
        sqlite3* db = db_.get();
        int rc = Run(begin_.get());
        if (rc != SQLITE_OK) return Describe(db, rc);
        if (clearAll) rc = Run(deleteAll_.get());
        for (auto it = dirty.begin(); rc == SQLITE_OK && it != dirty.end(); ++it) {
            const std::string& key = *it;
            auto entry = entries.find(key);
            if (entry == entries.end()) {
                sqlite3_bind_text(delete_.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
                rc = Run(delete_.get());
            } else {
                rc = Upsert(key, entry->second);
            }
        }
        if (rc == SQLITE_OK) rc = Run(commit_.get());
        if (rc == SQLITE_OK) return std::nullopt;
        std::string reason = Describe(db, rc);
        if (!sqlite3_get_autocommit(db)) Run(rollback_.get());
        return reason;
    }

  private:
    std::optional<Failure> OpenAndLoad(const fs::path& file, Entries& entries, int busyTimeoutMs) {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
        db_.reset(raw);
        if (rc != SQLITE_OK) return Fail(rc);
        sqlite3* db = db_.get();
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, busyTimeoutMs);

        // Checked before anything is written, so a damaged file is kept exactly as found.
        if (auto failure = QuickCheck()) return failure;
        bool hasTable = false;
        if (auto failure = CheckTable(hasTable)) return failure;

        StmtPtr journal;
        if ((rc = Prepare("PRAGMA journal_mode=WAL", journal)) != SQLITE_OK) return Fail(rc);
        rc = sqlite3_step(journal.get());
        if (rc != SQLITE_ROW) return Fail(rc);
        if (Lower(Text(journal.get(), 0)) != "wal")
            Log::Info("Preferences: " + file.string() + " keeps journal mode " +
                      Text(journal.get(), 0) + " (WAL is not available there)");
        journal.reset();
        if ((rc = Exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return Fail(rc);

        if (!hasTable &&
            (rc = Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                       "type INTEGER NOT NULL, value NOT NULL)")) != SQLITE_OK)
            return Fail(rc);

        StmtPtr select;
        if ((rc = Prepare("SELECT key, type, value FROM prefs", select)) != SQLITE_OK)
            return Fail(rc);
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT) {
                Log::Error("Preferences: skipping an entry whose key is not text");
                continue;
            }
            std::string key = Text(select.get(), 0);
            if (auto value = ReadValue(select.get())) {
                entries.insert_or_assign(std::move(key), std::move(*value));
            } else {
                // Left in the file as it is: only a write of the same key replaces it.
                Log::Error("Preferences: skipping the unreadable entry \"" + key + "\" (type " +
                           Text(select.get(), 1) + ")");
            }
        }
        if (rc != SQLITE_DONE) {
            entries.clear();
            return Fail(rc);
        }
        select.reset();

        if ((rc = Prepare("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT(key) DO UPDATE SET type = excluded.type, "
                          "value = excluded.value",
                          upsert_)) != SQLITE_OK ||
            (rc = Prepare("DELETE FROM prefs WHERE key = ?1", delete_)) != SQLITE_OK ||
            (rc = Prepare("DELETE FROM prefs", deleteAll_)) != SQLITE_OK ||
            (rc = Prepare("BEGIN IMMEDIATE", begin_)) != SQLITE_OK ||
            (rc = Prepare("COMMIT", commit_)) != SQLITE_OK ||
            (rc = Prepare("ROLLBACK", rollback_)) != SQLITE_OK)
            return Fail(rc);
        return std::nullopt;
    }

    std::optional<Failure> QuickCheck() {
        StmtPtr check;
        int rc = Prepare("PRAGMA quick_check", check);
        if (rc != SQLITE_OK) return Fail(rc);
        std::string first;
        int rows = 0;
        while ((rc = sqlite3_step(check.get())) == SQLITE_ROW)
            if (rows++ == 0) first = Text(check.get(), 0);
        if (rc != SQLITE_DONE) return Fail(rc);
        if (rows == 1 && first == "ok") return std::nullopt;
        return Failure{true, "quick_check reports: " + first};
    }

    std::optional<Failure> CheckTable(bool& exists) {
        StmtPtr kind;
        int rc = Prepare("SELECT type FROM sqlite_schema WHERE name = 'prefs'", kind);
        if (rc != SQLITE_OK) return Fail(rc);
        rc = sqlite3_step(kind.get());
        if (rc == SQLITE_DONE) return std::nullopt;
        if (rc != SQLITE_ROW) return Fail(rc);
        exists = true;
        if (Text(kind.get(), 0) != "table") return Failure{true, "\"prefs\" is not a table"};
        kind.reset();

        // The columns this program reads and writes, with the key as the primary key that
        // the upsert relies on.
        StmtPtr info;
        if ((rc = Prepare("PRAGMA table_info(prefs)", info)) != SQLITE_OK) return Fail(rc);
        static constexpr const char* COLUMNS[] = {"key", "type", "value"};
        int n = 0;
        bool shape = true;
        while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
            bool isKey = n == 0;
            shape = shape && n < 3 && Lower(Text(info.get(), 1)) == COLUMNS[n] &&
                    (sqlite3_column_int(info.get(), 5) == 1) == isKey;
            ++n;
        }
        if (rc != SQLITE_DONE) return Fail(rc);
        if (!shape || n != 3) return Failure{true, "the prefs table has the wrong shape"};
        return std::nullopt;
    }

    int Upsert(const std::string& key, const PrefValue& value) {
        sqlite3_stmt* s = upsert_.get();
        sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(s, 2, int(value.type));
        switch (value.type) {
            case PrefType::Int:
                sqlite3_bind_int64(s, 3, value.intValue);
                break;
            case PrefType::Float:
                if (std::isnan(value.floatValue))
                    sqlite3_bind_text(s, 3, NAN_TEXT.data(), int(NAN_TEXT.size()), SQLITE_STATIC);
                else
                    sqlite3_bind_double(s, 3, double(value.floatValue));
                break;
            case PrefType::String:
                sqlite3_bind_text(s, 3, value.stringValue.data(), int(value.stringValue.size()),
                                  SQLITE_STATIC);
                break;
        }
        return Run(s);
    }

    int Prepare(const char* sql, StmtPtr& out) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr);
        out.reset(raw);
        return rc;
    }

    int Exec(const char* sql) {
        StmtPtr stmt;
        int rc = Prepare(sql, stmt);
        return rc == SQLITE_OK ? Run(stmt.get()) : rc;
    }

    Failure Fail(int rc) const { return Failure{IsDamage(rc), Describe(db_.get(), rc)}; }

    DbPtr db_;
    StmtPtr upsert_, delete_, deleteAll_, begin_, commit_, rollback_;
};

SqlitePreferenceStore::SqlitePreferenceStore(Token, fs::path file) : file_(std::move(file)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (PendingCount() > 0)
        Log::Info("Preferences: closing with " + std::to_string(PendingCount()) +
                  " unsaved changes");
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& dataDir) {
    fs::path file = dataDir / FILE_NAME;
    auto store = std::make_unique<SqlitePreferenceStore>(Token{}, file);
    auto inMemory = [&](const std::string& why) {
        Log::Error("Preferences: " + why + "; playing on without saving");
        store->entries_.clear();
        store->connection_.reset();
        store->NoticeCannotSave(why);
        return std::move(store);
    };

    std::error_code ec;
    // Asked first: what creating a folder over a file reports differs between libraries.
    if (fs::exists(dataDir, ec) && !fs::is_directory(dataDir, ec))
        return inMemory("cannot use the data directory " + dataDir.string() +
                        ": it is not a directory");
    fs::create_directories(dataDir, ec);
    if (ec || !fs::is_directory(dataDir, ec))
        return inMemory("cannot use the data directory " + dataDir.string() + ": " +
                        (ec ? ec.message() : "it is not a directory"));

    auto attempt = Connection::Open(file, store->entries_);
    if (auto* failed = std::get_if<Failure>(&attempt)) {
        // A failed attempt has closed its connection already, so the file can be moved.
        const Failure failure = std::move(*failed);
        if (!failure.damaged)
            return inMemory("cannot open " + file.string() + ": " + failure.reason);
        Connection::Entries salvaged = Connection::Salvage(file);
        store->entries_.clear();
        fs::path aside;
        std::string error;
        if (!MoveAside(file, aside, error))
            return inMemory(file.string() + " is damaged (" + failure.reason +
                            ") and cannot be moved aside: " + error);
        Log::Error("Preferences: " + file.string() + " is damaged (" + failure.reason +
                   "); kept as " + aside.string() + ", starting a fresh store with the " +
                   std::to_string(salvaged.size()) + " entries that could still be read");
        attempt = Connection::Open(file, store->entries_);
        if (auto* again = std::get_if<Failure>(&attempt))
            return inMemory("cannot start a fresh " + file.string() + ": " + again->reason);
        for (auto& [key, value] : salvaged)
            store->Set(key, std::move(value));
        store->notice_ =
            salvaged.empty()
                ? "Saved progress was damaged and could not be recovered; the damaged file is kept"
                : "Saved progress was damaged: " + std::to_string(salvaged.size()) +
                      " saved entries were recovered";
    }
    store->connection_ = std::move(std::get<std::unique_ptr<Connection>>(attempt));
    return store;
}

void SqlitePreferenceStore::NoticeCannotSave(const std::string& why) {
    if (noticeGiven_) return;
    noticeGiven_ = true;
    std::string lower = Lower(why);
    std::string reason = "right now";
    if (lower.find("readonly") != std::string::npos ||
        lower.find("read-only") != std::string::npos ||
        lower.find("permission") != std::string::npos ||
        lower.find("unable to open") != std::string::npos)
        reason = "the data folder is read-only";
    else if (lower.find("not a directory") != std::string::npos)
        reason = "the data folder is not a folder";
    else if (lower.find("full") != std::string::npos || lower.find("no space") != std::string::npos)
        reason = "the disk is full";
    else if (lower.find("locked") != std::string::npos || lower.find("busy") != std::string::npos)
        reason = "another copy of the game is using it";
    else if (lower.find("quota") != std::string::npos)
        reason = "storage is full";
    else if (lower.find("refused") != std::string::npos)
        reason = "storage is refused";
    notice_ = "Progress can't be saved: " + reason;
}

std::optional<std::string> SqlitePreferenceStore::TakePlayerNotice() {
    return std::exchange(notice_, std::nullopt);
}

bool SqlitePreferenceStore::Reopen() {
    Connection::Entries stored;
    auto attempt = Connection::Open(file_, stored, /*busyTimeoutMs=*/0);
    if (std::holds_alternative<Failure>(attempt)) return false;  // damage waits for a restart
    // The session began without the file's progress: what the file holds wins, and only
    // the session's keys the file does not have are kept, so saved progress is never
    // replaced by a game started from nothing.
    int replaced = 0;
    for (auto& [key, value] : stored) {
        replaced += dirty_.erase(key) > 0;
        entries_.insert_or_assign(key, value);
    }
    clearAll_ = false;
    connection_ = std::move(std::get<std::unique_ptr<Connection>>(attempt));
    Log::Info("Preferences: " + file_.string() + " could be opened again; " +
              std::to_string(replaced) + " entries changed meanwhile keep their saved values");
    return true;
}

std::optional<PrefValue> SqlitePreferenceStore::Get(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void SqlitePreferenceStore::Set(std::string_view key, PrefValue value) {
    auto it = entries_.find(key);
    if (it == entries_.end())
        entries_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) entries_.erase(it);
    // Also when absent from memory: the file may hold an entry that was unreadable at open.
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void SqlitePreferenceStore::DeleteAll() {
    entries_.clear();
    dirty_.clear();
    clearAll_ = true;
}

bool SqlitePreferenceStore::WritePending() {
    if (PendingCount() == 0) return true;
    if (!connection_) {
        // Logged when the store opened in memory; a later save may find the folder usable.
        if (failedSaves_++ % REOPEN_EVERY != 0 || file_.empty() || !Reopen()) return false;
    }
    if (auto error = connection_->Save(entries_, dirty_, clearAll_)) {
        if (failedSaves_++ == 0)
            Log::Error("Preferences: saving " + std::to_string(PendingCount()) + " changes to " +
                       file_.string() + " failed: " + *error + "; they stay pending");
        NoticeCannotSave(*error);
        return false;
    }
    if (failedSaves_ > 0)
        Log::Info("Preferences: saved again after " + std::to_string(failedSaves_) +
                  " failed attempts");
    failedSaves_ = 0;
    noticeGiven_ = false;
    dirty_.clear();
    clearAll_ = false;
    return true;
}

std::vector<std::pair<std::string, PrefValue>> SqlitePreferenceStore::Entries() const {
    return {entries_.begin(), entries_.end()};
}

}  // namespace ww::storage
