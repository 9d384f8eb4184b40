#include "core/mysongs/SavedSongs.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>

#include "core/save/Stored.h"
#include "core/util/GlobalFunc.h"
#include "core/util/Strings.h"
#include "platform/FileState.h"
#include "platform/Http.h"
#include "platform/Log.h"

namespace fivelane::SavedSongs {
namespace {

constexpr Stored<std::string> SavedList{"SavedDIYSongList"};

// Names are stored between bars, so a bar inside a name is stored as this control character.
constexpr char BarInName[] = "\x1f";

std::vector<std::string> StoredEntries() { return SplitToStrings(SavedList.Get(), '|'); }

std::string EntryOf(const std::string& name) { return ReplaceAll(name, "|", BarInName); }

std::string FileOf(const DIYData& record) { return platform::PathOfFileUrl(record.audioPath).string(); }

}  // namespace

std::vector<std::string> Names() {
    std::vector<std::string> names = StoredEntries();
    for (std::string& name : names) name = ReplaceAll(name, BarInName, "|");
    return names;
}

void Save(const std::string& name) {
    // Such a name would read back with a bar in its place, and match no file.
    if (name.find(BarInName) != std::string::npos)
        return Log::Error("The DIY song '{}' has a control character that the list cannot hold", name);
    const std::string list = SavedList.Get();
    const std::string entry = EntryOf(name);
    if (list.empty()) return SavedList.Set(entry);
    if (std::ranges::count(StoredEntries(), entry) > 0) return;
    SavedList.Set(ReplaceAll(list, "||", "|") + '|' + entry);
}

void Remove(const std::string& name) {
    // Never listed, it would stand for the song with a bar in its place.
    if (name.find(BarInName) != std::string::npos) return;
    std::vector<std::string> entries = StoredEntries();
    std::ranges::replace(entries, EntryOf(name), std::string());
    SavedList.Set(fmt::to_string(fmt::join(entries, "|")));
}

std::set<std::string> Files() {
    std::set<std::string> files;
    for (const std::string& name : Names()) {
        if (name.empty()) continue;
        DIYData record;
        record.GetFromPresis(name);
        if (!record.audioPath.empty()) files.insert(FileOf(record));
    }
    return files;
}

void FollowFiles(const SongOfFile& songOfFile) {
    // All is read before anything is written, so that two songs may trade names.
    std::map<std::string, DIYData> saved;
    std::map<std::string, std::string> renamed;
    for (const std::string& name : Names()) {
        if (name.empty() || saved.contains(name)) continue;
        saved[name].GetFromPresis(name);
        const auto found = songOfFile.find(FileOf(saved[name]));
        if (found != songOfFile.end() && found->second != name) renamed[name] = found->second;
    }
    if (renamed.empty()) return;

    std::map<std::string, DIYData> moved;
    for (const auto& [from, to] : renamed) {
        Log::Info("The DIY song '{}' is named '{}' now", from, to);
        DIYData record = saved[from];
        if (const auto there = moved.find(to); there != moved.end()) {
            record.score = std::max(record.score, there->second.score);
            record.cup = std::max(record.cup, there->second.cup);
        } else if (saved.contains(to) && !renamed.contains(to) &&
                   saved[to].audioPath == record.audioPath) {  // the name that the file had before, too
            record.score = std::max(record.score, saved[to].score);
            record.cup = std::max(record.cup, saved[to].cup);
        }
        record.songName = record.noteName = to;
        record.songId = GlobalFunc::GetDIYSongId(to);
        moved[to] = record;
    }
    for (const auto& [from, to] : renamed)
        if (!moved.contains(from)) DIYData::Forget(from);
    for (const auto& [to, record] : moved) record.WriteAll();

    std::vector<std::string> entries;
    for (std::string& name : Names()) {
        if (const auto found = renamed.find(name); found != renamed.end()) name = found->second;
        if (!name.empty() && std::ranges::count(entries, EntryOf(name)) > 0) name.clear();
        entries.push_back(EntryOf(name));
    }
    SavedList.Set(fmt::to_string(fmt::join(entries, "|")));
}

std::vector<DIYData> Cards() {
    // One card a file: songs saved of one file under names it had before go under the latest.
    SongOfFile latest;
    for (const std::string& name : Names()) {
        DIYData record;
        record.GetFromPresis(name);
        if (!name.empty() && !record.audioPath.empty()) latest[FileOf(record)] = name;
    }
    FollowFiles(latest);

    std::vector<DIYData> cards;
    for (const std::string& name : Names()) {
        if (name.empty()) continue;
        DIYData record;
        record.GetFromPresis(name);
        if (record.audioPath.empty() || platform::IsGone(FileOf(record))) {
            Log::Info("The DIY song '{}' has no file any more", name);
            Remove(name);
        } else {
            cards.push_back(std::move(record));
        }
    }
    return cards;
}

}  // namespace fivelane::SavedSongs
