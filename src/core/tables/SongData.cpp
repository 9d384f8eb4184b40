/*
 * Picks the regional song table, loads it and keeps lists drawn from its rows. The constructor
 * starts the load: the base asks TableName for the name, parses the rows and calls OnLoaded, which
 * fills the hot, diamond and ordered lists with pointers to rows the manager owns. Saved unlocks,
 * crowns, scores and favourites go through GameDataManager under the song's id. DIY songs and the
 * coin level are rows made here and kept outside the table.
 */
#include "core/tables/SongData.h"

#include <algorithm>

#include "core/save/DIYData.h"
#include "core/save/DataManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/SaveEvents.h"
#include "core/util/GlobalFunc.h"
#include "engine/CurrentPlatform.h"
#include "engine/Random.h"
#include "engine/text/TextLayout.h"

namespace fivelane {
namespace {

constexpr int DIYReward = 300;
constexpr int CoinLevelCharts = 4;

struct LanguageTable {
    std::string_view language, android, ios;
};

constexpr LanguageTable DefaultTable{"", "SoundData_us", "SoundData_us_ios"};
// Spanish and Portuguese have a table of their own on Android alone and share the default one on
// iOS. A language not listed here takes DefaultTable.
constexpr LanguageTable LanguageTables[] = {
    {"Vietnamese", "SoundData_vn", "SoundData_vn_ios"},
    {"Japanese", "SoundData_jp", "SoundData_jp_ios"},
    {"ChineseTraditional", "SoundData_tw", "SoundData_tw_ios"},
    {"Russian", "SoundData_rs", "SoundData_rs_ios"},
    {"Spanish", "sounddata_es", DefaultTable.ios},
    {"Portuguese", "sounddata_pt", DefaultTable.ios},
};

// On iOS only the device's country counts, on Android any of the three, with two more codes. A US
// device with an HK SIM therefore passes on Android and not on iOS.
bool HasOwnCatalogue(const SongTableRegion& region) {
    const auto onBoth = [](std::string_view code) { return code == "HK" || code == "SG" || code == "UK"; };
    const auto onAndroid = [&](std::string_view code) {
        return onBoth(code) || code == "GB" || code == "CN";
    };
    if (!region.android) return onBoth(region.deviceCountry);
    return onAndroid(region.deviceCountry) || onAndroid(region.simCountry) || onAndroid(region.ipCountry);
}

// Songs with equal SortId keep the order they had, so sorting again does not reshuffle them.
void SortBySortId(std::vector<SongLevelData*>& songs) {
    std::ranges::stable_sort(songs, {}, &SongLevelData::SortId);
}

}  // namespace

Columns<SongLevelData> SongLevelData::TableColumns() {
    using Row = SongLevelData;
    return {
        {"SongId", &Row::SongId, Cell::Needed},
        {"SortId", &Row::SortId},
        {"Name", &Row::Name},
        {"Author", &Row::Author},
        {"Cover", &Row::Cover},
        {"RightUpTag", &Row::RightUpTag},
        {"CardType", &Row::CardType},
        {"Reward", &Row::Reward},
        {"UnlockType", &Row::UnlockType},
        {"UnlockNum", &Row::UnlockNum},
        {"Note", &Row::Note, Cell::Needed},
        {"Scene", &Row::Scene},
        {"SongTime", &Row::SongTime, Cell::Needed},
        {"File", &Row::File, Cell::Needed},
        {"Hard", &Row::Hard},
        {"CupTime", &Row::CupTime},
        {"FreeSong", &Row::FreeSong},
        {"JumpTime", &Row::JumpTime},
        {"JumpDuring", &Row::JumpDuring},
        {"NoteNum", &Row::NoteNum},
        {"Track", &Row::Track},
    };
}

LOCKTYPE SongLevelData::LockType() const {
    // LOCKTYPE has no 3, so that value becomes OPEN before the cast; 4 passes through as
    // ADDIAMOND.
    constexpr int alsoOpen = 3;
    return UnlockType == alsoOpen ? LOCKTYPE::OPEN : static_cast<LOCKTYPE>(UnlockType);
}

bool SongLevelData::IsUnLock() const {
    return GameDataManager::GetIntPerLevelPrefs(PrefsType::levelUnlocked, SongId) != 0;
}

void SongLevelData::SetIsUnLock(bool unlocked) const {
    // The old flag has to be read before the write below, so that unlocking an unlocked song
    // raises nothing.
    if (unlocked && !IsUnLock()) SaveEvents::Instance().songUnlocked.Raise();
    GameDataManager::SetIntPerLevelPrefs(PrefsType::levelUnlocked, SongId, unlocked);
}

int SongLevelData::CrownNum() const {
    return GameDataManager::GetIntPerLevelPrefs(PrefsType::crowns, SongId);
}
void SongLevelData::SetCrownNum(int crowns) const {
    GameDataManager::SetIntPerLevelPrefs(PrefsType::crowns, SongId, crowns);
}

int SongLevelData::ScoreNum() const { return GameDataManager::GetIntPerLevelPrefs(PrefsType::score, SongId); }
// Hands the score on without comparing it with the saved one, so the caller has to check that it
// is higher.
void SongLevelData::SetScoreNum(int score) const {
    GameDataManager::SetIntPerLevelPrefs(PrefsType::score, SongId, score);
}

bool SongLevelData::Fevorite() const {
    return GameDataManager::GetIntPerLevelPrefs(PrefsType::fevorite, SongId) != 0;
}
void SongLevelData::SetFevorite(bool favourite) const {
    GameDataManager::SetIntPerLevelPrefs(PrefsType::fevorite, SongId, favourite);
}

std::string ChooseSongTable(const SongTableRegion& region) {
    // Country goes before language: an Android phone with an HK SIM gets SoundData_ip even when it
    // is set to Japanese.
    if (HasOwnCatalogue(region)) return "SoundData_ip";
    const auto found = std::ranges::find(LanguageTables, region.language, &LanguageTable::language);
    const LanguageTable& table = found == std::end(LanguageTables) ? DefaultTable : *found;
    return std::string(region.android ? table.android : table.ios);
}

// Reload runs from here and not from the base's constructor, where calls to TableName and OnLoaded
// would not yet reach this class.
SongDataManager::SongDataManager() { Reload(); }

std::string SongDataManager::TableName() const {
    const platform::Device& device = CurrentPlatform().device;
    // Filled by position. The three country strings share a type, so swapping two would still
    // compile.
    const SongTableRegion region{!device.IsIos(), GlobalFunc::GetCountryCode(),
                                 GlobalFunc::GetSimCountryCode(), DataManager::CountryCodeByIp.Get(),
                                 device.language};
    const std::string table = DataManager::UseReloadSongDataTable.Get()
                                  ? DataManager::ReloadSongDataTableName.Get()
                                  : ChooseSongTable(region);
    Log::Info("Song table {} for country '{}', SIM '{}', IP '{}', language {}", table, region.deviceCountry,
              region.simCountry, region.ipCountry, region.language);
    return "Tables/" + table;
}

void SongDataManager::OnLoaded() {
    // Rows of an earlier load stay alive after a reload, so without clearing, the lists would mix
    // old rows with new ones.
    HotSongList.clear();
    DiamondSongList.clear();
    for (SongLevelData* song : GetAllItem()) {
        if (song->RightUpTag == SongLevelData::HotTag) {
            HotSongList.push_back(song);
        } else if (song->LockType() == LOCKTYPE::DIAMOND) {
            DiamondSongList.push_back(song);
        }
    }
    // A copy is sorted, which leaves the base's own list in file order.
    SongLevelDataSortList = GetAllItem();
    SortBySortId(SongLevelDataSortList);
}

SongLevelData* SongDataManager::GetLockHotSong() {
    SortBySortId(HotSongList);
    return HotSongList.empty() ? nullptr : HotSongList.front();
}

SongLevelData* SongDataManager::GetDiamondSong() {
    SortBySortId(DiamondSongList);
    // With SortIds 3, 5 and 8 and only the first unlocked, the song at 5 is returned.
    const auto locked = std::ranges::find_if_not(DiamondSongList, &SongLevelData::IsUnLock);
    return locked == DiamondSongList.end() ? nullptr : *locked;
}

SongLevelData* SongDataManager::CreatOneDIYData(const DIYData& diyData) {
    // Each call keeps one more row, even for the same DIY song, and GetItem does not find it, so
    // callers must hold on to the pointer. Fields not named here keep their defaults; UnlockType 0
    // makes the song OPEN.
    return Keep({.SongId = diyData.songId,
                 .Name = diyData.songName,
                 .Reward = DIYReward,
                 .Note = diyData.noteName,
                 .Scene = diyData.sceneId,
                 .File = diyData.audioPath,
                 .JumpTime = "0",
                 .JumpDuring = "0",
                 .diyType = diyData.type,
                 .maxScore = diyData.score,
                 .cupGetNum = diyData.cup});
}

SongLevelData* SongDataManager::CoinLevelData() {
    // The row outlives table reloads, so the pointer stays valid and the chart drawn first serves
    // until the launch ends.
    if (coinLevelData) return coinLevelData;
    coinLevelData = Keep({.SongId = SongLevelData::CoinLevelId,
                          .Cover = "0",
                          .Note = fmt::format("coin_{}", Random::Range(1, CoinLevelCharts + 1)),
                          .Scene = 2002,
                          .SongTime = 10000,
                          .File = "coin",
                          .JumpTime = "0",
                          .JumpDuring = "0"});
    // IsUnLock looks at the saved flag and not at the lock type, so the flag has to be set. This
    // also raises songUnlocked if it was not set before.
    coinLevelData->SetIsUnLock(true);
    return coinLevelData;
}

}  // namespace fivelane
