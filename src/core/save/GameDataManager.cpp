/*
 * Maps members of `PrefsType` to keys of the preference store and builds song progress, unlocks
 * and launch detection on top. The typed accessors first pass the member through a rule that says
 * which kind of value it holds; a refusal is logged and never reaches the store. The song methods
 * go through the accessors that add an id to the key, so their state lives in the store and a wipe
 * resets it at once. The object itself remembers only what belongs to this launch, such as the
 * launch type and which storage notices were given.
 */
#include "core/save/GameDataManager.h"

#include <algorithm>

#include "core/framework/Seams.h"
#include "core/save/Stored.h"
#include "core/tables/SongData.h"
#include "core/util/RemoteParameters.h"
#include "core/util/Strings.h"
#include "engine/CurrentPlatform.h"
#include "engine/Random.h"
#include "platform/Log.h"

namespace fivelane {
namespace {

using enum PrefsType;

constexpr int MaxCrowns = 3;
constexpr float NoticeSeconds = 3;
constexpr int FullProgress = 100;

/// The words that tell why progress is not being saved.
const char* NotSavedText(platform::StorageFault fault) {
    switch (fault) {
        case platform::StorageFault::ReadOnly: return "progress_not_saved_read_only";
        case platform::StorageFault::Missing: return "progress_not_saved_missing";
        case platform::StorageFault::Damaged: return "progress_not_saved_damaged";
        case platform::StorageFault::Unreadable: return "progress_not_saved_unreadable";
        default: return "progress_not_saved";
    }
}

bool IsAmong(PrefsType type, std::initializer_list<PrefsType> members) {
    return std::ranges::count(members, type) > 0;
}

bool IsText(PrefsType type) {
    return IsAmong(type, {AppVersion, missionsData, lastUsedMissions, lastDailyBonusDateString});
}

bool IsPerRecord(PrefsType type) {
    // Compares the members' numbers: the first range runs from `fevorite` to `mileUnlocked`, the
    // second covers the four "Extreme" results. A member inserted into either range would become a
    // per-record one.
    return type <= mileUnlocked || (type >= progressExtreme && type <= isPerfectComboExtreme) ||
           IsAmong(type, {temporaryUnlocked, maxCombo, isPerfectCombo, temporaryUnlockedPlayCounter});
}

// `fevorite` and `score` can be kept by number only, not by a text suffix.
bool TakesSuffix(PrefsType type) { return IsPerRecord(type) && type != fevorite && type != score; }
// `UserFT_LevelsFinished` fits none of the rules, so each typed accessor refuses it.
bool IsInt(PrefsType type) { return !IsText(type) && !IsPerRecord(type) && type != UserFT_LevelsFinished; }
// `crowns` to `mileUnlocked` can also be read without an id, though `SetInt` refuses to write them
// that way.
bool IsReadableInt(PrefsType type) { return IsInt(type) || (type >= crowns && type <= mileUnlocked); }

bool Accepts(std::string_view operation, bool (*rule)(PrefsType), PrefsType type) {
    if (!rule(type)) Log::Error("{}: PrefsType {} missing in switch!", operation, NameOf(type));
    return rule(type);
}

// The progress of song 12 is kept under "progress12". An id of 12 and the suffix "12" give the
// same key, so both overloads reach the same value.
std::string RecordKey(PrefsType type, auto suffix) { return fmt::format("{}{}", NameOf(type), suffix); }

const std::vector<SongLevelData*>& AllSongs() { return SongDataManager::Instance().GetAllItem(); }

}  // namespace

int GameDataManager::PlayerPrefsGetInt(std::string_view key, int fallback) {
    return Store::Read(key, fallback);
}
float GameDataManager::PlayerPrefsGetFloat(std::string_view key, float fallback) {
    return Store::Read(key, fallback);
}
std::string GameDataManager::PlayerPrefsGetString(std::string_view key, std::string_view fallback) {
    return Store::Read(key, fallback);
}

void GameDataManager::PlayerPrefsSetInt(std::string_view key, int value) { Store::Write(key, value); }
void GameDataManager::PlayerPrefsSetFloat(std::string_view key, float value) { Store::Write(key, value); }
void GameDataManager::PlayerPrefsSetString(std::string_view key, std::string_view value) {
    Store::Write(key, value);
}

int GameDataManager::GetInt(PrefsType type, int fallback) {
    // A refused member gives 0 even when the caller passed another fallback; the fallback serves
    // only a missing value.
    return Accepts("GetInt", IsReadableInt, type) ? Store::Read(NameOf(type), fallback) : 0;
}

void GameDataManager::SetInt(PrefsType type, int value) {
    if (Accepts("SetInt", IsInt, type)) Store::Write(NameOf(type), value);
}

std::string GameDataManager::GetString(PrefsType type, std::string_view fallback) {
    return Accepts("GetString", IsText, type) ? Store::Read(NameOf(type), fallback) : "";
}

void GameDataManager::SetString(PrefsType type, std::string_view value) {
    if (Accepts("SetString", IsText, type)) Store::Write(NameOf(type), value);
}

int GameDataManager::GetIntPerLevelPrefs(PrefsType type, int id, int fallback) {
    return Accepts("GetIntPrefs", IsPerRecord, type) ? Store::Read(RecordKey(type, id), fallback) : 0;
}

void GameDataManager::SetIntPerLevelPrefs(PrefsType type, int id, int value) {
    if (Accepts("SetIntPrefs", IsPerRecord, type)) Store::Write(RecordKey(type, id), value);
}

int GameDataManager::GetIntPerLevelPrefs(PrefsType type, std::string_view suffix, int fallback) {
    return Accepts("GetIntPrefs", TakesSuffix, type) ? Store::Read(RecordKey(type, suffix), fallback) : 0;
}

void GameDataManager::SetIntPerLevelPrefs(PrefsType type, std::string_view suffix, int value) {
    if (Accepts("SetIntPrefs", TakesSuffix, type)) Store::Write(RecordKey(type, suffix), value);
}

void GameDataManager::Save() { CurrentPlatform().preferences.Flush(); }
void GameDataManager::ClearData() { CurrentPlatform().preferences.DeleteAll(); }

void GameDataManager::PlayerPrefsDeleteAll(bool useCloud) {
    // `useCloud` is only logged; the wipe is the same either way.
    Log::Info("PlayerPrefsDeleteAll ::: useCloud = {}", BoolText(useCloud));
    ClearData();
}

void GameDataManager::DeleteLocalPrefsAfterLogOut() {
    Log::Info("[GameLog] GameDataManager ::: DeleteLocalPrefsAfterLogOut");
    PlayerPrefsDeleteAll(true);
    // Listeners run on the emptied store, and what they write now is kept: the wallet stores its
    // diamonds again here. Raised before the wipe, their writes would be lost.
    Instance().DeletePrefsAfterLogOut.Raise();
    // Written last, since the wipe would delete it.
    Store::Write("GPGS_ENABLED", 0);
}

void GameDataManager::OnPause(bool paused) {
    // A paused app may be ended without notice, so this waits for the disk instead of relying on
    // the write after the frame.
    if (paused) Save();
}

// Once a board other than the road shows, so that the words can be read without a crash. A failure is told
// when it begins, and again on each results board while it lasts: those rewards would not outlast the launch.
void GameDataManager::OnFrame() {
    const WndName board = GameStatus::Instance().CurrentBoard();
    if (board == WndName::none || board == WndName::gameplay) return;
    const platform::Preferences& store = CurrentPlatform().preferences;
    // The flag is set only once there is a loss to tell, and then holds for the launch. Returning
    // here leaves a write failure to the next frame, so the two notices are not raised together.
    if (store.LostSomeAtLaunch() && !std::exchange(toldOfLoss, true)) {
        Notices::Instance().Toast("progress_partly_lost", NoticeSeconds, true);
        return;
    }
    const bool newResults = board == WndName::gameOver && boardWhenTold != WndName::gameOver;
    boardWhenTold = board;
    const platform::StorageFault fault = store.Failing();
    if (fault == platform::StorageFault::None) {
        // Once writing works again the flag is cleared, so that a later failure is told as a new
        // one.
        toldOfFailure = false;
        return;
    }
    if (toldOfFailure && !newResults) return;
    toldOfFailure = true;
    Log::Warning("Telling the player that progress cannot be saved");
    Notices::Instance().Toast(NotSavedText(fault), NoticeSeconds, true);
}

GameDataManager::LaunchType GameDataManager::ApplicationLaunchType() {
    // The first call overwrites the stored version, so a second comparison would always find a
    // normal launch. The remembered answer prevents that, and it stands even if the store is wiped
    // later in the launch.
    if (launchType) return *launchType;
    const std::string& running = CurrentPlatform().device.appVersion;
    const std::string last = GetString(AppVersion);
    SetString(AppVersion, running);
    // Any difference counts as an update, an older version included. With no version stored, the
    // next line replaces this result.
    launchType = last == running ? LaunchType::normalLaunch : LaunchType::firstLaunchAfterUpdate;
    if (last.empty()) launchType = LaunchType::firstLaunch;
    return *launchType;
}

void GameDataManager::UnlockAllLevels() {
    for (const SongLevelData* song : AllSongs()) {
        UnlockLevel(song->SongId);
        song->SetCrownNum(MaxCrowns);
    }
}

void GameDataManager::UnlockLevel(int id) {
    // A lasting unlock replaces a temporary one, so no run counter is left behind.
    ClearTemporaryUnlocked(id);
    SetIntPerLevelPrefs(levelUnlocked, id, 1);
}

bool GameDataManager::IsLevelUnlocked(int id) {
    // Writes only on the first ask for a song. That ask also ends a temporary unlock, through
    // `UnlockLevel`.
    if (GetIntPerLevelPrefs(levelUnlocked, id) == 0) UnlockLevel(id);
    return true;
}

int GameDataManager::GetUnlockedLevelsCount() {
    // Since each check unlocks its song, this unlocks the whole table and returns its size.
    return static_cast<int>(std::ranges::count_if(
        AllSongs(), [](const SongLevelData* song) { return IsLevelUnlocked(song->SongId); }));
}

void GameDataManager::TemporaryUnlockLevel(int id) {
    // Starting again from 0 gives a renewed unlock its full number of runs.
    SetIntPerLevelPrefs(temporaryUnlockedPlayCounter, id, 0);
    SetIntPerLevelPrefs(temporaryUnlocked, id, 1);
}

bool GameDataManager::IsLevelUnlockedTemporary(int id) {
    return GetIntPerLevelPrefs(temporaryUnlocked, id) == 1;
}

void GameDataManager::AddPlayCounterForTemporaryUnlockLevel(int id) {
    const int runs = GetIntPerLevelPrefs(temporaryUnlockedPlayCounter, id) + 1;
    // With a limit of 3, the first two runs store 1 and 2, and the third clears both the counter
    // and the unlock. A limit of 1 or less ends it on the first run.
    if (runs >= ParametersFromConfig::NUMBER_OF_ROUNDS_OF_TEMPORARY_UNLOCKED_LEVEL_FOR_VIDEO.Get()) {
        return ClearTemporaryUnlocked(id);
    }
    SetIntPerLevelPrefs(temporaryUnlockedPlayCounter, id, runs);
}

void GameDataManager::ClearTemporaryUnlocked(int id) {
    SetIntPerLevelPrefs(temporaryUnlockedPlayCounter, id, 0);
    SetIntPerLevelPrefs(temporaryUnlocked, id, 0);
}

int GameDataManager::GetLevelProgress(int id, bool extreme) {
    // Normal and extreme results have separate keys, such as "progress12" and "progressExtreme12",
    // so neither overwrites the other.
    return GetIntPerLevelPrefs(extreme ? progressExtreme : progress, id);
}

int GameDataManager::GetLevelMaxCombo(int id, bool extreme) {
    return GetIntPerLevelPrefs(extreme ? maxComboExtreme : maxCombo, id);
}

int GameDataManager::GetLevelCrowns(int id, bool extreme) {
    return GetIntPerLevelPrefs(extreme ? crownsExtreme : crowns, id);
}

bool GameDataManager::IsLevelPerfectCombo(int id, bool extreme) {
    return GetIntPerLevelPrefs(extreme ? isPerfectComboExtreme : isPerfectCombo, id) == 1;
}

int GameDataManager::GetCompletedLevelsCount() {
    return static_cast<int>(std::ranges::count_if(AllSongs(), [](const SongLevelData* song) {
        // Only normal progress counts; finishing a song in extreme alone does not complete it.
        return GetLevelProgress(song->SongId, false) >= FullProgress;
    }));
}

// An empty table counts as completed, as 0 equals 0.
bool GameDataManager::AllLevelsCompleted() { return GetCompletedLevelsCount() == std::ssize(AllSongs()); }

std::vector<SongLevelData*> GameDataManager::GetRecommendSongs() {
    // A copy of the list, so that erasing leaves the table whole. The pointers still lead to the
    // table's own records.
    std::vector<SongLevelData*> songs = AllSongs();
    std::erase_if(songs, [](const SongLevelData* song) {
        return song->IsUnLock() ||
               (song->LockType() != LOCKTYPE::DIAMOND && song->LockType() != LOCKTYPE::ADFREE);
    });
    // An empty table gives an empty list, which also keeps the random pick below from indexing
    // into nothing. That pick ignores locks, so it may be a song already unlocked.
    if (!songs.empty() || AllSongs().empty()) return songs;
    return {AllSongs()[Random::Range(0, static_cast<int>(AllSongs().size()))]};
}

}  // namespace fivelane
