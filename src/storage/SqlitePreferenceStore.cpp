#include "storage/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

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

// An SQLite URI of `file` with the query `query`.
std::string FileUri(const fs::path& file, const char* query) {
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
    return uri + "?" + query;
}

// The size of an SQLite file's header: a shorter file holds no database.
constexpr std::uintmax_t HEADER_SIZE = 100;

// Equal as stored: a NaN float is the same NaN (its stored text) on both sides.
bool Same(const std::optional<PrefValue>& a, const std::optional<PrefValue>& b) {
    if (!a || !b) return !a && !b;
    if (a->type == PrefType::Float && b->type == PrefType::Float && std::isnan(a->floatValue) &&
        std::isnan(b->floatValue))
        return true;
    return *a == *b;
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
// The journals go first: a journal left beside a file it does not belong to would be
// replayed into it.
bool MoveAside(const fs::path& file, fs::path& aside, std::string& error) {
    aside = AsideName(file);
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path journal = file.string() + suffix;
        if (!fs::exists(journal, ec)) continue;
        fs::rename(journal, aside.string() + suffix, ec);
        if (ec) {
            error = "cannot move " + journal.string() + ": " + ec.message();
            return false;
        }
    }
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

// Where the fresh store of a damaged file is built before it is renamed into place.
fs::path StagedName(const fs::path& file) {
    return file.string() + ".salvaged";
}

void RemoveWithJournals(const fs::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(file.string() + suffix, ec);
}

// Makes renames in the folder durable (a power cut after them finds the new names).
void SyncDirectory(const fs::path& dir) {
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// A staged fresh store is complete once the damaged file has left its place (the build
// ends before the damaged file is moved): it is put in place. Beside the damaged file it is
// the remains of a build that was cut short, and the damaged file is salvaged again.
void PlaceStagedFile(const fs::path& file) {
    const fs::path staged = StagedName(file);
    std::error_code ec;
    if (!fs::exists(staged, ec)) return;
    if (fs::exists(file, ec)) {
        RemoveWithJournals(staged);
        return;
    }
    fs::rename(staged, file, ec);
    if (ec)
        Log::Error("Preferences: cannot put the recovered " + staged.string() +
                   " in place: " + ec.message());
    else
        Log::Info("Preferences: the store recovered at the last start is now in place");
}

// SQLite refuses a whole file whose schema format number (header bytes 44-47, big-endian)
// is not one it knows, though every page may be intact. Such a file is salvaged from a copy
// beside it that says format 4, the one this program writes; the path of that copy, or
// nothing when the number is sound or no copy could be made.
std::optional<fs::path> CopyWithSoundFormat(const fs::path& file) {
    constexpr std::streamoff FORMAT_AT = 44;
    std::ifstream in(file, std::ios::binary);
    char number[4] = {};
    if (!in.seekg(FORMAT_AT) || !in.read(number, sizeof number)) return std::nullopt;
    if (number[0] == 0 && number[1] == 0 && number[2] == 0 && number[3] >= 1 && number[3] <= 4)
        return std::nullopt;
    in.close();
    const fs::path copy = file.string() + ".format-mended";
    std::error_code ec;
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing, ec);
    if (ec) return std::nullopt;
    std::fstream out(copy, std::ios::in | std::ios::out | std::ios::binary);
    static constexpr char SOUND[4] = {0, 0, 0, 4};
    if (!out.seekp(FORMAT_AT) || !out.write(SOUND, sizeof SOUND)) {
        out.close();
        fs::remove(copy, ec);
        return std::nullopt;
    }
    return copy;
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

    // The entries of a file that cannot be opened for writing, read without writing anything
    // beside it: through SQLite's shared memory where that can be used, else as an
    // immutable file (a journal that cannot be read is then left out). True when read.
    static bool ReadOnly(const fs::path& file, Entries& entries) {
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) return false;
        for (const char* query : {"mode=ro", "immutable=1"}) {
            sqlite3* raw = nullptr;
            int rc = sqlite3_open_v2(FileUri(file, query).c_str(), &raw,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            Connection c;
            c.db_.reset(raw);
            if (rc != SQLITE_OK) continue;
            sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);
            entries.clear();
            if (c.LoadRows(entries) == SQLITE_OK) return true;
        }
        return false;
    }

    // A fresh store at `file` holding `rows`, written in one transaction and closed (which
    // folds the journal into the file); the reason when that failed.
    static std::optional<std::string> Build(const fs::path& file, const Entries& rows) {
        RemoveWithJournals(file);
        Entries none;
        auto attempt = Open(file, none);
        if (auto* failed = std::get_if<Failure>(&attempt)) return failed->reason;
        std::set<std::string, std::less<>> keys;
        for (const auto& row : rows)
            keys.insert(row.first);
        Written written;
        auto connection = std::move(std::get<std::unique_ptr<Connection>>(attempt));
        if (auto error = connection->Save(rows, {}, keys, false, {}, written)) return error;
        connection.reset();
        std::error_code ec;
        if (fs::exists(file.string() + "-wal", ec)) return "its journal could not be folded in";
        return std::nullopt;
    }

    // Every row of a damaged file that can still be read, read-only and row by row; reading
    // stops at the first page SQLite cannot walk.
    static Entries Salvage(const fs::path& file) {
        if (auto mended = CopyWithSoundFormat(file)) {
            Entries rows = SalvageRows(*mended);
            std::error_code ec;
            fs::remove(*mended, ec);
            return rows;
        }
        return SalvageRows(file);
    }

    // Every row of `file` that can still be read.
    static Entries SalvageRows(const fs::path& file) {
        Entries rows;
        // Immutable: no lock, no journal file, nothing written beside the evidence.
        const std::string uri = FileUri(file, "immutable=1");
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

    // What the file holds for each key written, once a save has committed; `merged` when
    // another writer had changed it meanwhile.
    struct Outcome {
        std::optional<PrefValue> value;
        bool merged = false;
    };
    using Written = std::map<std::string, Outcome, std::less<>>;

    // Writes the changes in one transaction; on failure nothing is written and the reason is
    // returned. A key the file no longer holds as `saved` says (another writer changed it)
    // goes through `merge`, and without a merged value keeps what the file holds.
    std::optional<std::string> Save(const Entries& entries, const Entries& saved,
                                    const std::set<std::string, std::less<>>& dirty, bool clearAll,
                                    const MergeFn& merge, Written& written) {
        sqlite3* db = db_.get();
        written.clear();
        int rc = Run(begin_.get());
        if (rc != SQLITE_OK) return Describe(db, rc);
        if (clearAll) rc = Run(deleteAll_.get());
        for (auto it = dirty.begin(); rc == SQLITE_OK && it != dirty.end(); ++it) {
            const std::string& key = *it;
            auto entry = entries.find(key);
            std::optional<PrefValue> mine;
            if (entry != entries.end()) mine = entry->second;
            std::optional<PrefValue> target = mine;
            if (!clearAll) {
                std::optional<PrefValue> inFile;
                if ((rc = ReadOne(key, inFile)) != SQLITE_OK) break;
                auto base = saved.find(key);
                std::optional<PrefValue> known;
                if (base != saved.end()) known = base->second;
                if (!Same(inFile, known)) {
                    target = merge ? merge(key, known, inFile, mine) : std::nullopt;
                    if (!target) {
                        written.emplace(key, Outcome{std::move(inFile), false});
                        continue;
                    }
                    written.emplace(key, Outcome{target, true});
                }
            }
            if (!target) {
                sqlite3_bind_text(delete_.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
                rc = Run(delete_.get());
            } else {
                rc = Upsert(key, *target);
            }
            written.emplace(key, Outcome{std::move(target), false});  // kept if merged
        }
        if (rc == SQLITE_OK) rc = Run(commit_.get());
        if (rc == SQLITE_OK) return std::nullopt;
        written.clear();
        std::string reason = Describe(db, rc);
        if (!sqlite3_get_autocommit(db)) Run(rollback_.get());
        return reason;
    }

    // Folds the journal into the file and truncates it; skipped (it is only upkeep) when
    // another connection reads or writes.
    void Checkpoint() {
        sqlite3_busy_timeout(db_.get(), 0);
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        sqlite3_busy_timeout(db_.get(), BUSY_TIMEOUT_MS);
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
        if (auto failure = IntegrityCheck()) return failure;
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
        const std::string bounds =
            "PRAGMA wal_autocheckpoint=" + std::to_string(CHECKPOINT_PAGES) +
            "; PRAGMA journal_size_limit=" + std::to_string(JOURNAL_LIMIT_BYTES);
        sqlite3_exec(db, bounds.c_str(), nullptr, nullptr, nullptr);

        if (!hasTable &&
            (rc = Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                       "type INTEGER NOT NULL, value NOT NULL)")) != SQLITE_OK)
            return Fail(rc);

        if ((rc = LoadRows(entries)) != SQLITE_OK) return Fail(rc);

        if ((rc = Prepare("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT(key) DO UPDATE SET type = excluded.type, "
                          "value = excluded.value",
                          upsert_)) != SQLITE_OK ||
            (rc = Prepare("DELETE FROM prefs WHERE key = ?1", delete_)) != SQLITE_OK ||
            (rc = Prepare("SELECT key, type, value FROM prefs WHERE key = ?1", selectOne_)) !=
                SQLITE_OK ||
            (rc = Prepare("DELETE FROM prefs", deleteAll_)) != SQLITE_OK ||
            (rc = Prepare("BEGIN IMMEDIATE", begin_)) != SQLITE_OK ||
            (rc = Prepare("COMMIT", commit_)) != SQLITE_OK ||
            (rc = Prepare("ROLLBACK", rollback_)) != SQLITE_OK)
            return Fail(rc);
        return std::nullopt;
    }

    // Every readable row into `entries` (none when reading fails part way).
    int LoadRows(Entries& entries) {
        StmtPtr select;
        int rc = Prepare("SELECT key, type, value FROM prefs", select);
        if (rc != SQLITE_OK) return rc;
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
        if (rc == SQLITE_DONE) return SQLITE_OK;
        entries.clear();
        return rc;
    }

    // The full check, which also compares the key index with the table (quick_check passes a
    // file whose index lost a byte, and a write through that index changes the wrong row);
    // the store is small, so it costs little.
    std::optional<Failure> IntegrityCheck() {
        StmtPtr check;
        int rc = Prepare("PRAGMA integrity_check", check);
        if (rc != SQLITE_OK) return Fail(rc);
        std::string first;
        int rows = 0;
        while ((rc = sqlite3_step(check.get())) == SQLITE_ROW)
            if (rows++ == 0) first = Text(check.get(), 0);
        if (rc != SQLITE_DONE) return Fail(rc);
        if (rows == 1 && first == "ok") return std::nullopt;
        return Failure{true, "integrity_check reports: " + first};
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

    // The file's current value of `key`; an entry this program cannot read counts as absent,
    // as it did at open.
    int ReadOne(const std::string& key, std::optional<PrefValue>& out) {
        sqlite3_stmt* s = selectOne_.get();
        sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
        int rc = sqlite3_step(s);
        out.reset();
        if (rc == SQLITE_ROW) {
            out = ReadValue(s);
            rc = sqlite3_step(s);
        }
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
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

    Failure Fail(int rc) const {
        std::string reason = Describe(db_.get(), rc);
        // A damaged schema format number (header bytes 44-47) comes back as a plain error.
        bool formatDamage = reason.find("unsupported file format") != std::string::npos;
        return Failure{IsDamage(rc) || formatDamage, std::move(reason)};
    }

    DbPtr db_;
    StmtPtr upsert_, delete_, deleteAll_, selectOne_, begin_, commit_, rollback_;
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

    PlaceStagedFile(file);
    // SQLite takes a file shorter than its header (0 or 1 byte) for a new database: the
    // progress that was there is gone, and the player is told so rather than shown a new
    // game without a word.
    std::optional<std::uintmax_t> shortFile;
    if (auto size = fs::file_size(file, ec); !ec && size < HEADER_SIZE) shortFile = size;
    auto attempt = Connection::Open(file, store->entries_);
    if (auto* failed = std::get_if<Failure>(&attempt)) {
        // A failed attempt has closed its connection already, so the file can be moved.
        const Failure failure = std::move(*failed);
        if (!failure.damaged) {
            const std::string why = "cannot open " + file.string() + ": " + failure.reason;
            store->entries_.clear();
            if (!Connection::ReadOnly(file, store->entries_)) return inMemory(why);
            // The player sees their progress; what they change meanwhile goes on top of it
            // once the file can be written (Reopen).
            Log::Error("Preferences: " + why + "; showing the " +
                       std::to_string(store->entries_.size()) +
                       " saved entries read-only, saving resumes when the file can be written");
            store->saved_ = store->entries_;
            store->NoticeCannotSave(why);
            return store;
        }
        Connection::Entries salvaged = Connection::Salvage(file);
        store->entries_.clear();
        // The fresh store is built whole beside the damaged file and renamed into place, so a
        // kill at any moment leaves either the damaged file (salvaged again at the next
        // start) or the fresh one holding the salvage: never an empty store.
        const fs::path staged = StagedName(file);
        if (auto error = Connection::Build(staged, salvaged)) {
            RemoveWithJournals(staged);
            store->entries_ = std::move(salvaged);
            return inMemory(file.string() + " is damaged (" + failure.reason +
                            ") and a fresh store cannot be written: " + *error);
        }
        fs::path aside;
        std::string error;
        if (!MoveAside(file, aside, error)) {
            RemoveWithJournals(staged);
            return inMemory(file.string() + " is damaged (" + failure.reason +
                            ") and cannot be moved aside: " + error);
        }
        fs::rename(staged, file, ec);
        SyncDirectory(dataDir);
        if (ec) return inMemory("cannot put the recovered store in place: " + ec.message());
        Log::Error("Preferences: " + file.string() + " is damaged (" + failure.reason +
                   "); kept as " + aside.string() + ", starting a fresh store with the " +
                   std::to_string(salvaged.size()) + " entries that could still be read");
        attempt = Connection::Open(file, store->entries_);
        if (auto* again = std::get_if<Failure>(&attempt))
            return inMemory("cannot start a fresh " + file.string() + ": " + again->reason);
        store->notice_ =
            salvaged.empty()
                ? "Saved progress was damaged and could not be recovered; the damaged file is kept"
                : "Saved progress was damaged: " + std::to_string(salvaged.size()) +
                      " saved entries were recovered";
    } else if (shortFile) {
        Log::Error("Preferences: " + file.string() + " held nothing (" +
                   std::to_string(*shortFile) + " bytes); a new game starts");
        store->notice_ = "Saved progress was empty: a new game starts";
    }
    store->connection_ = std::move(std::get<std::unique_ptr<Connection>>(attempt));
    store->saved_ = store->entries_;
    for (const auto& key : store->dirty_)
        store->saved_.erase(key);
    return store;
}

void SqlitePreferenceStore::NoticeCannotSave(const std::string& why) {
    if (noticeGiven_) return;
    noticeGiven_ = true;
    std::string lower = Lower(why);
    std::string reason;
    // A refusal names its own cause (often a permission): it is told as a refusal.
    if (lower.find("quota") != std::string::npos)
        reason = "storage is full";
    else if (lower.find("refused") != std::string::npos)
        reason = "storage is refused";
    else if (lower.find("readonly") != std::string::npos ||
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
    notice_ =
        reason.empty() ? "Progress can't be saved right now" : "Progress can't be saved: " + reason;
}

std::optional<std::string> SqlitePreferenceStore::TakePlayerNotice() {
    return std::exchange(notice_, std::nullopt);
}

bool SqlitePreferenceStore::Reopen() {
    Connection::Entries stored;
    auto attempt = Connection::Open(file_, stored, /*busyTimeoutMs=*/0);
    if (std::holds_alternative<Failure>(attempt)) return false;  // damage waits for a restart
    // Entries this session did not change are the file's. A changed one is written by the
    // next save against what this session knew the file to hold: where the session began
    // without the file, the file's value stands (saved progress is never replaced by a game
    // started from nothing); where it began from a read-only view, the change goes on top.
    int replaced = 0;
    for (auto& [key, value] : stored) {
        if (dirty_.count(key) == 0) {
            entries_.insert_or_assign(key, value);
        } else if (saved_.count(key) == 0) {
            ++replaced;
        }
    }
    for (auto it = entries_.begin(); it != entries_.end();)
        it = stored.count(it->first) == 0 && dirty_.count(it->first) == 0 &&
                     saved_.count(it->first) > 0
                 ? entries_.erase(it)
                 : std::next(it);
    for (const auto& key : dirty_)
        if (auto base = saved_.find(key); base != saved_.end())
            stored.insert_or_assign(key, base->second);
        else
            stored.erase(key);
    saved_ = std::move(stored);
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
    Connection::Written written;
    if (auto error = connection_->Save(entries_, saved_, dirty_, clearAll_, merge_, written)) {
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
    if (clearAll_) saved_.clear();
    for (auto& [key, outcome] : written) {
        auto& value = outcome.value;
        auto entry = entries_.find(key);
        std::optional<PrefValue> held;
        if (entry != entries_.end()) held = entry->second;
        if (!Same(held, value)) {
            Log::Error("Preferences: \"" + key + "\" was changed in the file by another program; " +
                       (outcome.merged ? "this session's change is added to it"
                                       : "its value stands and this session's change is dropped"));
            if (value)
                entries_.insert_or_assign(key, *value);
            else if (entry != entries_.end())
                entries_.erase(entry);
        }
        if (value)
            saved_.insert_or_assign(key, std::move(*value));
        else
            saved_.erase(key);
    }
    dirty_.clear();
    clearAll_ = false;
    return true;
}

void SqlitePreferenceStore::Idle() {
    if (connection_) connection_->Checkpoint();
}

std::vector<std::pair<std::string, PrefValue>> SqlitePreferenceStore::Entries() const {
    return {entries_.begin(), entries_.end()};
}

}  // namespace ww::storage
