#include "platform/PreferenceFile.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/Http.h"
#include "platform/Log.h"

namespace fivelane::platform {
namespace fs = std::filesystem;
namespace {

struct SqliteError : std::runtime_error {
    explicit SqliteError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}

    /// SQLITE_ERROR is what a sound database of some other shape gives.
    bool MeansDamage() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    }

    int code;
};

/// The least that a store which has ever been written holds.
constexpr std::uintmax_t HeaderBytes = 100;
/// Of pages that no value uses, more than the progress of any player takes.
constexpr int MostFreeBytes = 1 << 20;

/// A store's file with the journals that SQLite keeps beside it.
void RemoveStore(const fs::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-journal"}) fs::remove(file.string() + suffix, ignored);
}

void Check(int code) {
    if (code != SQLITE_OK) throw SqliteError(code);
}

void Execute(sqlite3* database, const char* sql) {
    Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        Check(sqlite3_prepare_v2(database, sql, -1, &handle, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    void Bind(int index, int value) { Check(sqlite3_bind_int(handle, index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(handle, index, value)); }
    void Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text64(handle, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True while there is a row. After the last, the statement can be bound and run again.
    bool Step() {
        const int code = sqlite3_step(handle);
        if (code == SQLITE_ROW) return true;
        Check(sqlite3_reset(handle));
        return false;
    }

    bool IsNull(int column) const { return sqlite3_column_type(handle, column) == SQLITE_NULL; }

    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(handle, column)) : "";
    }

    Preferences::Value Value(int column) const {
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(handle, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle, column));
            default: return Text(column);
        }
    }

private:
    sqlite3_stmt* handle = nullptr;
};

/// Reads rows in key order, one way or the other, until the end or the first that cannot be read. True when
/// it reached the end. A row that reads with no key or no value, which no write stores, is damage that SQLite
/// does not see, as where a cut file ends inside a page; it is left out and counted in `lost`.
bool ReadUntilDamage(sqlite3* database, const char* sql, Preferences::Values& values, bool& lost) {
    try {
        for (Statement rows(database, sql); rows.Step();) {
            if (rows.IsNull(0) || rows.IsNull(1)) {
                lost = true;
                continue;
            }
            values.emplace(rows.Text(0), rows.Value(1));
        }
        return true;
    } catch (const SqliteError&) {
        return false;
    }
}

/// What can still be read of a damaged file: the rows before the damage, read forwards, and those after
/// it, read backwards. `whole` tells whether nothing was missed.
Preferences::Values Rescue(sqlite3* database, bool& whole) {
    Preferences::Values values;
    bool lost = false;
    const bool reachedEnd =
        ReadUntilDamage(database, "SELECT key, value FROM preferences ORDER BY key", values, lost);
    if (!reachedEnd)
        ReadUntilDamage(database, "SELECT key, value FROM preferences ORDER BY key DESC", values, lost);
    whole = reachedEnd && !lost;
    return values;
}

Preferences::Values ReadAll(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw SqliteError(SQLITE_CORRUPT);
    Preferences::Values values;
    for (Statement rows(database, "SELECT key, value FROM preferences"); rows.Step();) {
        values.emplace(rows.Text(0), rows.Value(1));
    }
    return values;
}

void Apply(sqlite3* database, const Preferences::Changes& changes) {
    if (changes.deleteAllFirst) Execute(database, "DELETE FROM preferences");
    Statement store(database, "REPLACE INTO preferences (key, value) VALUES (?, ?)");
    Statement erase(database, "DELETE FROM preferences WHERE key = ?");
    for (const auto& [key, value] : changes.values) {
        Statement& statement = value ? store : erase;
        statement.Bind(1, key);
        if (value) std::visit([&](const auto& held) { statement.Bind(2, held); }, *value);
        statement.Step();
    }
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

std::unique_ptr<sqlite3, PreferenceFile::Closer> PreferenceFile::OpenDatabase(const fs::path& file) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(file.c_str(), &opened);
    std::unique_ptr<sqlite3, Closer> owner(opened);
    Check(code);
    // The exclusive lock keeps a second launch out, and lets the file open on a disk with no room left.
    Execute(opened,
            "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    return owner;
}

void PreferenceFile::Open() {
    std::error_code error;
    if (!fs::exists(path, error)) {
        // A new store is made beside its place and renamed into it, so that a launch stopped while making it
        // leaves no empty file there, which the next would take for a store that lost everything.
        const fs::path made = path.string() + ".new";
        RemoveStore(made);
        OpenDatabase(made).reset();  // closing it leaves the whole store in the one file
        fs::rename(made, path, error);
        if (error) throw SqliteError(SQLITE_CANTOPEN);
    }
    database = OpenDatabase(path);
}

Preferences::Values PreferenceFile::Load() {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(path, missing);
    try {
        // SQLite takes a file too short for its header, even an empty one, for a new store and writes over
        // it. Only a store that is not there at all belongs to a new player.
        if (!missing && size < HeaderBytes) throw SqliteError(SQLITE_NOTADB);
        Open();
        Preferences::Values values = ReadAll(database.get());
        GiveBackFreeSpace();
        return values;
    } catch (const SqliteError& error) {
        bool whole = false;
        // Read through the connection that found the damage, which has the journal's last frames too.
        Preferences::Values rescued =
            database && error.MeansDamage() ? Rescue(database.get(), whole) : Preferences::Values{};
        database.reset();
        if (error.code == SQLITE_BUSY) {
            throw std::runtime_error("the game is already running on " + path.parent_path().string());
        }
        Log::Error("Cannot open {}: {}", path.string(), error.what());
        if (error.MeansDamage()) {
            lostSome = !whole;
            Log::Warning("Rescued {} values from the damaged file{}", rescued.size(),
                         whole ? "" : "; some could not be read");
            SetAside();
            KeepRescued(rescued);
            return rescued;
        }
        bool readable = false;
        Preferences::Values values = LoadReadOnly(readable);
        // What was read whole can be written over once the file can be written; otherwise it must stay.
        keepUntouched = !missing && !readable;
        return values;
    }
}

// A value that was deleted leaves its pages in the file, to be used again. Many of them are the mark of an
// answer that an earlier release kept whole, and are given back to the disk. On a full disk they stay.
void PreferenceFile::GiveBackFreeSpace() {
    try {
        {
            Statement free(database.get(),
                           "SELECT freelist_count * page_size FROM pragma_freelist_count, pragma_page_size");
            if (!free.Step() || std::get<int>(free.Value(0)) < MostFreeBytes) return;
        }
        Execute(database.get(), "VACUUM");
    } catch (const SqliteError& error) {
        Log::Warning("Cannot give back the free space of {}: {}", path.string(), error.what());
    }
}

// The usual way needs to make a journal beside the file, which a read-only folder does not allow.
Preferences::Values PreferenceFile::LoadReadOnly(bool& readable) const {
    const std::string address = fmt::format("file:{}?immutable=1", EscapeUrlPath(path.string()));
    sqlite3* opened = nullptr;
    const int code =
        sqlite3_open_v2(address.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, Closer> owner(opened);
    try {
        Check(code);
        Preferences::Values values = ReadAll(opened);
        readable = true;
        return values;
    } catch (const SqliteError&) {
        readable = false;
        return {};
    }
}

void PreferenceFile::SetAside() {
    std::string aside;
    std::error_code error;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }
    fs::rename(path.string() + "-wal", aside + "-wal", error);
    fs::rename(path, aside, error);
    keepUntouched = static_cast<bool>(error);
    setAside = !error;
    if (!error) Log::Warning("Starting afresh; the damaged file is now {}", aside);
}

void PreferenceFile::KeepRescued(const Preferences::Values& rescued) {
    if (!setAside || rescued.empty()) return;
    Preferences::Changes changes;
    for (const auto& [key, value] : rescued) changes.values[key] = value;
    const std::string failure = Write(changes);
    if (failure.empty()) return;
    Log::Error("Cannot keep what was rescued yet: {}", failure);
    unwritten = std::move(changes);
}

std::string PreferenceFile::Write(const Preferences::Changes& changes) {
    std::string failure = TryWrite(changes);
    fault = failure.empty() ? StorageFault::None : WhyCannotWrite(path, path.parent_path());
    return failure;
}

std::string PreferenceFile::TryWrite(const Preferences::Changes& changes) {
    if (keepUntouched) return "the file could not be opened for writing at launch";
    try {
        if (!database) Open();
        // An open file outlives its folder, and writes to it would still succeed, for nothing.
        std::error_code ignored;
        if (!fs::exists(path, ignored)) return MoveIntoNewFile(changes);
        Execute(database.get(), "BEGIN");
        Apply(database.get(), changes);
        Execute(database.get(), "COMMIT");
        return "";
    } catch (const SqliteError& error) {
        // Some failures have rolled back already, so this one may fail harmlessly.
        if (database) sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return error.what();
    }
}

// Written whole beside its place and then renamed, so that a failure leaves no file that lacks what the
// open one holds, and the next write tries again.
std::string PreferenceFile::MoveIntoNewFile(const Preferences::Changes& changes) {
    Preferences::Changes whole = changes;
    if (!whole.deleteAllFirst) {
        for (auto& [key, value] : ReadAll(database.get())) whole.values.try_emplace(key, std::move(value));
    }
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error)
        return fmt::format("the folder {} cannot be made again: {}", path.parent_path().string(),
                           error.message());

    const fs::path made = path.string() + ".new";
    RemoveStore(made);
    std::string failure;
    {
        PreferenceFile fresh(made);
        failure = fresh.Write(whole);
    }
    if (failure.empty()) {
        fs::rename(made, path, error);
        if (error) failure = error.message();
    }
    if (!failure.empty()) {
        RemoveStore(made);
        return failure;
    }
    Log::Warning("The data folder was taken away; the progress it held is in a new one");
    database.reset();
    Open();
    return "";
}

}  // namespace fivelane::platform
