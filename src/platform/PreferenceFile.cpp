#include "platform/PreferenceFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/PreferenceRows.h"

namespace fivelane::platform {
namespace fs = std::filesystem;
namespace {

struct SqliteError : std::runtime_error {
    explicit SqliteError(int code, const std::string& what = "")
        : std::runtime_error(what.empty() ? sqlite3_errstr(code) : what), code(code) {}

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
/// Past this many ways of choosing among the versions of rows that a damaged file holds, the first is taken;
/// fewer against the shorter proof in the file's header, so that a wrong way is not taken by chance.
constexpr std::size_t MostChoices = 1 << 16;
constexpr std::size_t MostChoicesByHeader = 1 << 8;
/// Where the header keeps the store's count and part of its summary's digest, for when the summary is lost.
constexpr std::size_t HeaderCheck = 60;
constexpr std::size_t HeaderRows = 68;

std::uint32_t HeaderCheckOf(const StoreDigest& digest) {
    return static_cast<std::uint32_t>(SummaryDigest(digest));
}

std::string Beside(const fs::path& file, std::string_view suffix) {
    return file.string() + std::string(suffix);
}

/// The copy of the store that the last launch which read it whole left.
fs::path CopyOf(const fs::path& file) { return Beside(file, ".last-good"); }

/// A store's file with the journals that SQLite keeps beside it.
void RemoveStore(const fs::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-journal"}) fs::remove(Beside(file, suffix), ignored);
}

/// A name beside the file that nothing has yet, as "preferences.db.damaged-2".
fs::path FreeName(const fs::path& file, std::string_view why) {
    std::error_code error;
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.{}-{}", file.string(), why, number);
        if (!fs::exists(fs::symlink_status(name, error))) return name;
    }
}

// By the effective ids, as SQLite's own opening goes.
bool MayWrite(const fs::path& file) { return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0; }

/// What stands at the store's path.
enum class Standing { Missing, File, NotAFile, Unreadable };

Standing Look(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        if (errno == EACCES) return Standing::Unreadable;
        return errno == ENOENT || errno == ENOTDIR ? Standing::Missing : Standing::NotAFile;
    }
    if (!S_ISREG(status.st_mode)) return Standing::NotAFile;
    if (faccessat(AT_FDCWD, file.c_str(), R_OK, AT_EACCESS) != 0) return Standing::Unreadable;
    return Standing::File;
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < 4; ++index)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + index]);
    return value;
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
    void Bind(int index, std::uint64_t value) {
        Check(sqlite3_bind_int64(handle, index, static_cast<sqlite3_int64>(value)));
    }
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
    /// Lets the statement be run again before its last row.
    void Reset() { sqlite3_reset(handle); }

    bool IsNull(int column) const { return sqlite3_column_type(handle, column) == SQLITE_NULL; }
    std::uint64_t Number(int column) const {
        return static_cast<std::uint64_t>(sqlite3_column_int64(handle, column));
    }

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

    /// A row of the preferences: key, value and, where the store keeps them, the digest that proves them.
    /// A row whose digest is wrong, or which reads with no key or no value as no write stores, is damage
    /// that SQLite does not see.
    bool IsSoundRow(bool withDigest) const {
        if (IsNull(0) || IsNull(1)) return false;
        return !withDigest || (!IsNull(2) && Number(2) == RowDigest(Text(0), Value(1)));
    }

private:
    sqlite3_stmt* handle = nullptr;
};

/// Whether the rows hold digests; those of earlier releases do not, and have no summary either. Damage that
/// leaves one without the other is damage, not an earlier release.
bool HasDigests(sqlite3* database) {
    Statement column(database, "SELECT 1 FROM pragma_table_info('preferences') WHERE name = 'digest'");
    const bool hasColumn = column.Step() && (column.Reset(), true);
    Statement table(database, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'summary'");
    const bool hasSummary = table.Step() && (table.Reset(), true);
    if (hasColumn != hasSummary) throw SqliteError(SQLITE_CORRUPT, "the store's layout is damaged");
    return hasColumn;
}

/// The store's count and digest, with the digest of the two, which the write that makes it sets.
constexpr char MakeSummary[] =
    "CREATE TABLE summary (rows INTEGER NOT NULL, digest INTEGER NOT NULL, proof INTEGER NOT NULL);"
    "INSERT INTO summary VALUES (0, 0, 0)";

StoreDigest StoredDigest(sqlite3* database) {
    Statement summary(database, "SELECT rows, digest, proof FROM summary");
    if (!summary.Step()) throw SqliteError(SQLITE_CORRUPT, "the store has lost its digest");
    const StoreDigest stored{static_cast<std::int64_t>(summary.Number(0)), summary.Number(1)};
    if (summary.Number(2) != SummaryDigest(stored))
        throw SqliteError(SQLITE_CORRUPT, "the store's digest is damaged");
    if (summary.Step()) throw SqliteError(SQLITE_CORRUPT, "the store has two digests");
    return stored;
}

struct Contents {
    Preferences::Values values;
    bool hasDigests = false;
};

/// Every row, each proven by its digest and all of them by the store's; anything less throws as damage.
Contents ReadAll(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw SqliteError(SQLITE_CORRUPT);
    check.Reset();
    Contents contents{.hasDigests = HasDigests(database)};
    StoreDigest digest;
    Statement rows(database, contents.hasDigests ? "SELECT key, value, digest FROM preferences"
                                                 : "SELECT key, value, NULL FROM preferences");
    while (rows.Step()) {
        if (!rows.IsSoundRow(contents.hasDigests))
            throw SqliteError(SQLITE_CORRUPT, "a row does not match its digest");
        if (contents.hasDigests) digest.Add(rows.Number(2));
        contents.values.emplace(rows.Text(0), rows.Value(1));
    }
    if (contents.hasDigests && StoredDigest(database) != digest)
        throw SqliteError(SQLITE_CORRUPT, "the rows do not match the store's digest");
    return contents;
}

/// Within a transaction.
void Apply(sqlite3* database, const Preferences::Changes& changes) {
    StoreDigest digest = changes.deleteAllFirst ? StoreDigest{} : StoredDigest(database);
    if (changes.deleteAllFirst) Execute(database, "DELETE FROM preferences");
    Statement earlier(database, "SELECT digest FROM preferences WHERE key = ?");
    Statement store(database, "REPLACE INTO preferences (key, value, digest) VALUES (?, ?, ?)");
    Statement erase(database, "DELETE FROM preferences WHERE key = ?");
    for (const auto& [key, value] : changes.values) {
        earlier.Bind(1, key);
        if (earlier.Step()) {
            digest.Remove(earlier.Number(0));
            earlier.Reset();
        }
        Statement& statement = value ? store : erase;
        statement.Bind(1, key);
        if (value) {
            std::visit([&](const auto& held) { statement.Bind(2, held); }, *value);
            const std::uint64_t row = RowDigest(key, *value);
            statement.Bind(3, row);
            digest.Add(row);
        }
        statement.Step();
    }
    Statement summary(database, "UPDATE summary SET rows = ?, digest = ?, proof = ?");
    summary.Bind(1, static_cast<std::uint64_t>(digest.rows));
    summary.Bind(2, digest.sum);
    summary.Bind(3, SummaryDigest(digest));
    summary.Step();
    if (sqlite3_changes(database) != 1) throw SqliteError(SQLITE_CORRUPT, "the store has lost its digest");
    const std::string header =
        fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {}",
                    static_cast<std::int32_t>(digest.rows), static_cast<std::int32_t>(HeaderCheckOf(digest)));
    Execute(database, header.c_str());
}

/// A store of an earlier release gets the digests of what it holds, which was read whole.
void AddDigests(sqlite3* database, const Preferences::Values& values) {
    Execute(database, "BEGIN; ALTER TABLE preferences ADD COLUMN digest INTEGER");
    Execute(database, MakeSummary);
    Preferences::Changes all{.deleteAllFirst = true};
    for (const auto& [key, value] : values) all.values[key] = value;
    Apply(database, all);
    Execute(database, "COMMIT");
}

/// Reads rows in key order, one way or the other, until the end or the first that cannot be read. True when
/// it reached the end. Rows that are not sound are left out and counted in `lost`.
bool ReadUntilDamage(sqlite3* database, const char* sql, bool withDigests,
                     std::map<std::string, std::vector<Preferences::Value>>& found, bool& lost) {
    try {
        for (Statement rows(database, sql); rows.Step();) {
            if (!rows.IsSoundRow(withDigests)) {
                lost = true;
                continue;
            }
            auto& versions = found[rows.Text(0)];
            if (versions.empty()) versions.push_back(rows.Value(1));
        }
        return true;
    } catch (const SqliteError&) {
        return false;
    }
}

/// Makes a store at `made` that holds `contents`, and closes it with all of it in the one file.
std::string MakeStore(const fs::path& made, const Preferences::Changes& contents) {
    RemoveStore(made);
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(made.c_str(), &opened);
    try {
        Check(code);
        Execute(
            opened,
            "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; BEGIN");
        Execute(opened,
                "CREATE TABLE preferences (key TEXT PRIMARY KEY, value, digest INTEGER) WITHOUT ROWID");
        Execute(opened, MakeSummary);
        Preferences::Changes all = contents;
        all.deleteAllFirst = true;
        Apply(opened, all);
        Execute(opened, "COMMIT");
        // Leaving the journal moves all of it into the file, or fails and says so; closing might not.
        {
            Statement leave(opened, "PRAGMA journal_mode = DELETE");
            if (!leave.Step() || leave.Text(0) != "delete")
                throw SqliteError(SQLITE_FULL, "the new store could not leave its journal");
            leave.Reset();
        }
        Check(sqlite3_close(std::exchange(opened, nullptr)));
        std::error_code error;
        if (fs::exists(Beside(made, "-wal"), error) || fs::exists(Beside(made, "-journal"), error))
            throw SqliteError(SQLITE_IOERR, "part of the new store is still in its journal");
        return "";
    } catch (const SqliteError& error) {
        sqlite3_close(opened);
        RemoveStore(made);
        return error.what();
    }
}

struct Candidate {
    std::string key;
    std::vector<std::optional<Preferences::Value>> versions;  ///< an empty one: the key is not there
};

/// The version of each candidate to take, of the first `mostWays` ways, that `proves` takes for the store's;
/// or the first of each when none is, with `matched` false.
std::vector<std::size_t> Choose(const std::vector<Candidate>& candidates,
                                const std::function<bool(const StoreDigest&)>& proves, std::size_t mostWays,
                                bool& matched) {
    std::vector<std::size_t> picks(candidates.size(), 0);
    matched = false;
    std::vector<std::vector<StoreDigest>> digests;
    for (const Candidate& candidate : candidates) {
        auto& each = digests.emplace_back();
        for (const auto& value : candidate.versions) {
            StoreDigest digest;
            if (value) digest.Add(RowDigest(candidate.key, *value));
            each.push_back(digest);
        }
    }
    StoreDigest fixed;
    std::vector<std::size_t> open;
    std::size_t ways = 1;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        const std::size_t count = digests[index].size();
        if (count > 1 && ways <= mostWays / count) {
            ways *= count;
            open.push_back(index);
        } else {
            fixed.Add(digests[index][0]);
        }
    }
    for (std::size_t way = 0; way < ways; ++way) {
        StoreDigest digest = fixed;
        for (std::size_t rest = way; const std::size_t index : open) {
            picks[index] = rest % digests[index].size();
            rest /= digests[index].size();
            digest.Add(digests[index][picks[index]]);
        }
        if (proves(digest)) {
            matched = true;
            return picks;
        }
    }
    std::ranges::fill(picks, 0);
    return picks;
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

PreferenceFile::Database PreferenceFile::OpenDatabase(const fs::path& file) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(file.c_str(), &opened);
    Database owner(opened);
    Check(code);
    // The exclusive lock keeps a second launch out, and lets the file open on a disk with no room left. What
    // is deleted is written over, so that the old rows which a damaged file holds are not taken for live
    // ones.
    Execute(opened,
            "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
            "PRAGMA secure_delete = ON");
    return owner;
}

std::optional<PreferenceFile::Identity> PreferenceFile::IdentityOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

void PreferenceFile::Open() {
    if (Look(path) == Standing::Missing) {
        // A new store is made beside its place and renamed into it, so that a launch stopped while making it
        // leaves no empty file there, which the next would take for a store that lost everything.
        const fs::path made = Beside(path, ".new");
        const std::string failure = MakeStore(made, {});
        if (!failure.empty()) throw SqliteError(SQLITE_CANTOPEN, failure);
        std::error_code error;
        fs::rename(made, path, error);
        if (error) {
            RemoveStore(made);
            throw SqliteError(SQLITE_CANTOPEN);
        }
    }
    database = OpenDatabase(path);
    opened = IdentityOf(path);
    hasDigests = HasDigests(database.get());
}

Preferences::Values PreferenceFile::Load() {
    given = LoadFromTheFile();
    return given;
}

Preferences::Values PreferenceFile::LoadFromTheFile() {
    const Standing standing = Look(path);
    if (standing == Standing::Unreadable) {
        Log::Error("Cannot read {}: this user may not; it is left as it is", path.string());
        keepUntouched = true;
        fault = StorageFault::Unreadable;
        return {};
    }
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(path, missing);
    try {
        // SQLite takes a file too short for its header, even an empty one, for a new store and writes over
        // it. Only a store that is not there at all, with no copy of it either, belongs to a new player.
        if (standing == Standing::NotAFile) throw SqliteError(SQLITE_NOTADB, "it is not a file");
        if (standing == Standing::Missing && Look(CopyOf(path)) == Standing::File)
            throw SqliteError(SQLITE_NOTADB, "it is gone, and its copy is there");
        if (standing == Standing::File && size < HeaderBytes) throw SqliteError(SQLITE_NOTADB);
        Open();
        const Contents contents = ReadAll(database.get());
        // A damaged header can forbid writing a file that may be written.
        if (sqlite3_db_readonly(database.get(), "main") == 1 && MayWrite(path))
            throw SqliteError(SQLITE_CORRUPT, "its header forbids writing it");
        if (!hasDigests) {
            try {
                AddDigests(database.get(), contents.values);
                hasDigests = true;
            } catch (const SqliteError& failure) {
                sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
                Log::Warning("Cannot add digests to {} yet: {}", path.string(), failure.what());
            }
        }
        GiveBackFreeSpace();
        copyDue = true;
        openedJournal = IdentityOf(Beside(path, "-wal"));
        return contents.values;
    } catch (const SqliteError& error) {
        if (error.code == SQLITE_BUSY) {
            database.reset();
            throw std::runtime_error("the game is already running on " + path.parent_path().string());
        }
        Log::Error("Cannot open {}: {}", path.string(), error.what());
        if (error.MeansDamage()) {
            // Read through the connection that found the damage, which has the journal's last frames too.
            Rescued rescued = Rescue(standing == Standing::File);
            database.reset();
            lostSome = !rescued.whole;
            Log::Warning("Rescued {} values from the damaged file{}", rescued.values.size(),
                         rescued.whole ? "" : "; some could not be read");
            SetAside();
            KeepRescued(rescued.values);
            return std::move(rescued.values);
        }
        database.reset();
        bool readable = false;
        Preferences::Values values = LoadReadOnly(readable);
        // What was read whole can be written over once the file can be written; otherwise it must stay, and
        // what its copy holds is played with.
        keepUntouched = !missing && !readable;
        if (keepUntouched) {
            lostSome = true;
            values = ReadCopy(CopyOf(path));
        }
        return values;
    }
}

// Each row that can still be read, through SQLite or straight from the file's bytes, in the version that
// matches the store's digest, and the rest as the last good copy holds it. Only when the store's digest
// shows that this is what was last written is the rescue whole.
PreferenceFile::Rescued PreferenceFile::Rescue(bool soundFile) {
    std::map<std::string, std::vector<Preferences::Value>> found;
    bool withDigests = true;
    bool lost = false;
    bool reachedEnd = false;
    std::vector<StoreDigest> stored;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> header;  ///< count and check
    if (sqlite3* damaged = database.get()) {
        try {
            withDigests = HasDigests(damaged);
        } catch (const SqliteError&) {
        }
        const auto read = [&](const char* sql) {
            return ReadUntilDamage(damaged, sql, withDigests, found, lost);
        };
        reachedEnd = withDigests ? read("SELECT key, value, digest FROM preferences ORDER BY key")
                                 : read("SELECT key, value, NULL FROM preferences ORDER BY key");
        if (!reachedEnd) {
            withDigests ? read("SELECT key, value, digest FROM preferences ORDER BY key DESC")
                        : read("SELECT key, value, NULL FROM preferences ORDER BY key DESC");
        }
        try {
            stored.push_back(StoredDigest(damaged));
        } catch (const SqliteError&) {
        }
    }
    // A store of an earlier release has nothing to prove its rows or to find them by.
    if (!withDigests) {
        Rescued rescued{.whole = reachedEnd && !lost};
        for (auto& [key, versions] : found) rescued.values.emplace(key, std::move(versions.front()));
        return rescued;
    }
    std::set<std::string, std::less<>> readThrough;
    for (const auto& [key, versions] : found) readThrough.insert(key);
    if (soundFile) {
        if (const auto bytes = ReadFile(path)) {
            for (auto& [key, value] : FindSoundRows(*bytes)) {
                auto& versions = found[key];
                if (std::ranges::find(versions, value) == versions.end())
                    versions.push_back(std::move(value));
            }
            for (const StoreDigest& summary : FindSoundSummaries(*bytes)) {
                if (std::ranges::find(stored, summary) == stored.end()) stored.push_back(summary);
            }
            if (bytes->size() >= HeaderBytes)
                header = std::pair{BigEndian32(*bytes, HeaderRows), BigEndian32(*bytes, HeaderCheck)};
        }
    }
    const Preferences::Values copy = ReadCopy(CopyOf(path));

    std::vector<Candidate> candidates;
    for (auto& [key, versions] : found) {
        Candidate& candidate = candidates.emplace_back(Candidate{key, {versions.begin(), versions.end()}});
        const auto kept = copy.find(key);
        if (kept != copy.end() && std::ranges::find(versions, kept->second) == versions.end())
            candidate.versions.emplace_back(kept->second);
        // A row found only in the file's bytes may be one that was deleted since.
        if (!readThrough.contains(key)) candidate.versions.emplace_back();
    }
    for (auto& [key, value] : copy) {
        if (!found.contains(key)) candidates.push_back({key, {value, std::nullopt}});
    }
    bool matched = false;
    std::vector<std::size_t> picks;
    for (const StoreDigest& summary : stored) {
        picks = Choose(
            candidates, [&](const StoreDigest& digest) { return digest == summary; }, MostChoices, matched);
        if (matched) break;
    }
    if (!matched && header) {
        const auto [headerRows, headerCheck] = *header;
        // Structured bindings are copied in: not every compiler lets a lambda capture them.
        picks = Choose(
            candidates,
            [&, rows = headerRows, check = headerCheck](const StoreDigest& digest) {
                return static_cast<std::uint32_t>(digest.rows) == rows && HeaderCheckOf(digest) == check;
            },
            MostChoicesByHeader, matched);
    }
    if (!matched) picks.assign(candidates.size(), 0);
    Rescued rescued{.whole = matched};
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        if (const auto& value = candidates[index].versions[picks[index]])
            rescued.values.emplace(candidates[index].key, *value);
    }
    return rescued;
}

namespace {

/// Every value of `file`, read as it stands: no journal is made beside it, which a read-only folder would
/// not allow. Throws `SqliteError`.
Preferences::Values ReadAsItStands(const fs::path& file) {
    const std::string address = fmt::format("file:{}?immutable=1", EscapeUrlPath(file.string()));
    sqlite3* opened = nullptr;
    const int code =
        sqlite3_open_v2(address.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> owner(opened, sqlite3_close);
    Check(code);
    return ReadAll(opened).values;
}

}  // namespace

Preferences::Values PreferenceFile::ReadCopy(const fs::path& copy) {
    if (Look(copy) != Standing::File) return {};
    try {
        return ReadAsItStands(copy);
    } catch (const SqliteError& error) {
        Log::Warning("The last good copy {} is damaged too: {}", copy.string(), error.what());
        return {};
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

void PreferenceFile::KeepCopyIfDue() {
    if (std::exchange(copyDue, false) && database && IsStillAtItsPath()) KeepCopy();
}

// The file as it was read whole: written beside its place, to the disk, and then renamed.
void PreferenceFile::KeepCopy() {
    const fs::path copy = CopyOf(path);
    const fs::path made = Beside(copy, ".new");
    std::error_code error;
    fs::remove(made, error);
    try {
        {
            const std::string name = made.string();
            Statement vacuum(database.get(), "VACUUM INTO ?");
            vacuum.Bind(1, name);
            vacuum.Step();
        }
        const int descriptor = open(made.c_str(), O_RDONLY | O_CLOEXEC);
        const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
        if (descriptor >= 0) close(descriptor);
        if (!synced) throw SqliteError(SQLITE_IOERR, std::strerror(errno));
        fs::rename(made, copy, error);
        if (error) throw SqliteError(SQLITE_IOERR, error.message());
    } catch (const SqliteError& failure) {
        Log::Warning("Cannot keep a copy of {}: {}", path.string(), failure.what());
        fs::remove(made, error);
    }
}

// The usual way needs to make a journal beside the file, which a read-only folder does not allow.
Preferences::Values PreferenceFile::LoadReadOnly(bool& readable) const {
    try {
        Preferences::Values values = ReadAsItStands(path);
        readable = true;
        return values;
    } catch (const SqliteError&) {
        readable = false;
        return {};
    }
}

void PreferenceFile::SetAside() {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) {
        setAside = true;
        return;
    }
    const fs::path aside = FreeName(path, "damaged");
    fs::rename(Beside(path, "-wal"), Beside(aside, "-wal"), error);
    fs::rename(path, aside, error);
    keepUntouched = static_cast<bool>(error);
    setAside = !error;
    if (!error) Log::Warning("Starting afresh; the damaged file is now {}", aside.string());
}

void PreferenceFile::KeepRescued(const Preferences::Values& rescued) {
    if (!setAside) return;
    Preferences::Changes changes;
    for (const auto& [key, value] : rescued) changes.values[key] = value;
    const std::string failure = Write(changes);
    if (failure.empty()) return;
    Log::Error("Cannot keep what was rescued yet: {}", failure);
    unwritten = std::move(changes);
}

Preferences::Changes PreferenceFile::WithAllGiven(const Preferences::Changes& changes) const {
    Preferences::Changes whole = changes;
    for (const auto& [key, value] : given) whole.values.try_emplace(key, value);
    return whole;
}

std::string PreferenceFile::Write(const Preferences::Changes& changes) {
    if (changes.deleteAllFirst) given.clear();
    for (const auto& [key, value] : changes.values) {
        if (value) {
            given.insert_or_assign(key, *value);
        } else {
            given.erase(key);
        }
    }
    if (keepUntouched && fault == StorageFault::Unreadable) return "this user may not read the file";
    foundDamage = false;
    std::string failure = TryWrite(changes);
    if (failure.empty()) {
        fault = StorageFault::None;
    } else {
        fault = foundDamage ? StorageFault::Damaged : WhyCannotWrite(path, path.parent_path());
    }
    return failure;
}

bool PreferenceFile::IsStillAtItsPath() const { return opened && IdentityOf(path) == opened; }

// Another file stands at the path, or none: this one's journal must never be played onto it, nor its own
// journal be deleted when this one closes.
void PreferenceFile::LetGoOfThePath() {
    const fs::path journal = Beside(path, "-wal");
    std::error_code ignored;
    if (openedJournal && IdentityOf(journal) == openedJournal) fs::remove(journal, ignored);
    openedJournal.reset();
    int keep = 1;
    sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
}

std::string PreferenceFile::TryWrite(const Preferences::Changes& changes) {
    if (keepUntouched) return "the file could not be opened for writing at launch";
    KeepCopyIfDue();
    try {
        // A store opened again after its connection was lost, perhaps with its file, may hold none of what
        // that one did: it gets all that the game holds.
        std::optional<Preferences::Changes> whole;
        if (!database) {
            std::error_code madeAgainOrNot;
            fs::create_directories(path.parent_path(), madeAgainOrNot);
            Open();
            whole = WithAllGiven(changes);
        }
        const Preferences::Changes& written = whole ? *whole : changes;
        // An open file outlives its name, and writes to it would still succeed, for nothing.
        if (!IsStillAtItsPath()) return MoveIntoNewFile(written);
        if (!hasDigests) {
            AddDigests(database.get(), ReadAll(database.get()).values);
            hasDigests = true;
        }
        Execute(database.get(), "BEGIN");
        Apply(database.get(), written);
        Execute(database.get(), "COMMIT");
        if (!IsStillAtItsPath()) return MoveIntoNewFile({});
        // An empty journal is what a kill leaves, so that a file put in this one's place never gets its
        // frames.
        sqlite3_exec(database.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        openedJournal = IdentityOf(Beside(path, "-wal"));
        return "";
    } catch (const SqliteError& error) {
        // Some failures have rolled back already, so this one may fail harmlessly.
        if (database) sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        foundDamage = error.MeansDamage();
        return error.what();
    }
}

// Written whole beside its place and closed, and only then renamed, so that a failure leaves no file that
// lacks what the open one holds, and the next write tries again.
std::string PreferenceFile::MoveIntoNewFile(const Preferences::Changes& changes) {
    if (opened) {
        LetGoOfThePath();
        opened.reset();
    }
    Preferences::Changes whole = changes;
    if (!whole.deleteAllFirst) {
        // A file taken away in the middle of a write, with its journal, may no longer read; what the game
        // holds is then all there is.
        try {
            for (auto& [key, value] : ReadAll(database.get()).values)
                whole.values.try_emplace(key, std::move(value));
        } catch (const SqliteError& error) {
            Log::Warning(
                "The store's file taken away no longer reads ({}); the new one gets what the game holds",
                error.what());
            whole = WithAllGiven(changes);
        }
    }
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error)
        return fmt::format("the folder {} cannot be made again: {}", path.parent_path().string(),
                           error.message());

    const fs::path made = Beside(path, ".new");
    std::string failure = MakeStore(made, whole);
    if (failure.empty()) failure = PutInPlace(made);
    if (!failure.empty()) {
        RemoveStore(made);
        return failure;
    }
    Log::Warning("The store's file was taken away or replaced; the progress it held is in a new one");
    database.reset();
    Open();
    openedJournal = IdentityOf(Beside(path, "-wal"));
    return "";
}

// Whatever stands at the path, and a journal beside it, are kept aside as "<name>.replaced-<n>".
std::string PreferenceFile::PutInPlace(const fs::path& made) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) {
        fs::rename(made, path, error);
        return error ? error.message() : "";
    }
    const fs::path aside = FreeName(path, "replaced");
    if (fs::exists(fs::symlink_status(Beside(path, "-wal"), error))) {
        fs::rename(Beside(path, "-wal"), Beside(aside, "-wal"), error);
        if (error) return error.message();
    }
    // Exchanged, so that the path never lacks a store, where the file system can.
    if (renameat2(AT_FDCWD, made.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
        fs::rename(made, aside, error);
    } else {
        fs::rename(path, aside, error);
        if (!error) fs::rename(made, path, error);
        if (error) return error.message();
    }
    Log::Warning("What stood in the place of {} is now {}", path.string(), aside.string());
    return "";
}

}  // namespace fivelane::platform
