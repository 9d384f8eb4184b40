#pragma once

// Bases of the managers that hold parsed tables. A manager owns its rows until the launch ends, also
// across a reload, so callers keep plain pointers to them. Main thread only.

#include <concepts>
#include <deque>
#include <map>
#include <unordered_map>

#include "core/framework/Seams.h"
#include "core/framework/Singleton.h"
#include "core/tables/TableParser.h"
#include "platform/Log.h"

namespace fivelane {

/// A record with a key. The key 0 means that the row has none.
template <class T>
concept ITableItem = requires(const T& row) {
    { row.Key() } -> std::same_as<int>;
};

/// The rows of the table `name`. A downloaded table that does not read, as when one cell does not convert,
/// or that lacks a cell the game needs, gives way to the one that the game was shipped with. An update of
/// either kind never replaces the copy before it, so this is a copy damaged where it is kept, or one that an
/// earlier release took. Empty, after a log line, when neither reads.
template <class T>
std::optional<std::vector<T>> ParseTableRows(std::string_view name) {
    const std::optional<std::string> text = TableParser::TextOf(name);
    auto rows = text ? TableParser::ParseText<T>(*text, name) : std::nullopt;
    const auto builtIn = TableSource::Instance().BuiltInText(name);
    if (builtIn && !(rows && TableParser::HasNeededCells<T>(*text, name))) {
        if (auto shipped = TableParser::ParseText<T>(*builtIn, name)) {
            Log::Error("The downloaded {} cannot be used; the built-in copy serves", name);
            return shipped;
        }
    }
    if (!rows) Log::Error("Table paser err: {} is null.", name);
    return rows;
}

/// `ParseTableRows`, with none for a table that does not read.
template <class T>
std::vector<T> LoadTableRows(std::string_view name) {
    return ParseTableRows<T>(name).value_or(std::vector<T>{});
}

/// One table, indexed by key. The derived manager calls `Reload()` from its constructor.
template <ITableItem T, class Derived>
class TableManager : public Singleton<Derived> {
public:
    virtual std::string TableName() const = 0;

    void Reload() { Load(TableName()); }
    /// Serves "Tables/" + `tableName` until the next reload.
    void Reload(std::string_view tableName) { Load(std::string("Tables/").append(tableName)); }

    /// Null when no row has the key. Of rows with the same key, the last.
    T* GetItem(int key) const {
        const auto found = byKey.find(key);
        return found == byKey.end() ? nullptr : found->second;
    }
    bool ContainsItem(int key) const { return byKey.contains(key); }

    /// In file order, rows without a key included.
    const std::vector<T*>& GetAllItem() const { return rows; }
    int GetAllCount() const { return static_cast<int>(rows.size()); }
    /// Null for an empty table.
    T* GetFirstItem() const { return rows.empty() ? nullptr : rows.front(); }
    T* GetLastItem() const { return rows.empty() ? nullptr : rows.back(); }

protected:
    ~TableManager() = default;

    /// Runs after each load, to rebuild whatever is derived from the rows.
    virtual void OnLoaded() {}

    /// Takes over a row for the rest of the launch, without adding it to the table.
    T* Keep(T row) { return &everyRow.emplace_back(std::move(row)); }

private:
    void Load(const std::string& name) {
        std::optional<std::vector<T>> parsed = ParseTableRows<T>(name);
        if (!parsed && name == loadedName && !rows.empty()) {
            Log::Error("Keeping the rows of {} that were read before", name);
            return;
        }
        loadedName = name;
        rows.clear();
        byKey.clear();
        for (T& read : parsed.value_or(std::vector<T>{})) {
            T* const row = rows.emplace_back(Keep(std::move(read)));
            if (row->Key() != 0) byKey[row->Key()] = row;
        }
        OnLoaded();
    }

    std::string loadedName;
    std::deque<T> everyRow;
    std::vector<T*> rows;
    std::unordered_map<int, T*> byKey;
};

/// Many tables of one record type, each parsed on first request.
template <class T, class Derived>
class TableListManager : public Singleton<Derived> {
public:
    /// Null when the table is missing or damaged; a later call tries again.
    const std::vector<T>* Load(const std::string& table) {
        if (const auto* cached = GetTable(table)) return cached;
        std::vector<T> rows = LoadTableRows<T>(table);
        return rows.empty() ? nullptr : &(tables[table] = std::move(rows));
    }

    /// Null unless `Load` has parsed it.
    const std::vector<T>* GetTable(const std::string& table) const {
        const auto found = tables.find(table);
        return found == tables.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, std::vector<T>> tables;
};

/// One table, cut into runs of neighbouring rows with equal keys.
template <ITableItem T, class Derived>
class TableCollectionManager : public Singleton<Derived> {
public:
    using Run = std::vector<T>;

    /// The last run with that key; null when there is none.
    const Run* GetCollection(int key) const {
        const auto found = runByKey.find(key);
        return found == runByKey.end() ? nullptr : &runs[found->second];
    }
    const std::vector<Run>& GetAllCollection() const { return runs; }

protected:
    explicit TableCollectionManager(std::string_view tableName) {
        for (T& row : LoadTableRows<T>(tableName)) {
            if (runs.empty() || runs.back().front().Key() != row.Key()) {
                runByKey[row.Key()] = runs.size();
                runs.emplace_back();
            }
            runs.back().push_back(std::move(row));
        }
    }

private:
    std::vector<Run> runs;
    std::unordered_map<int, std::size_t> runByKey;
};

}  // namespace fivelane
