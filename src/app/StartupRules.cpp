/*
 * Turns the device's size, the calendar and the player's stored progress into start-up choices.
 * KeepDates updates the stored days first and then copies the cold start flag into the shared
 * ItemConstData state, where the splash scene reads it before asking ColdStartSongId for a song.
 * MemoryTier and TextureLimit are plain lookups that keep no state.
 */
#include "app/StartupRules.h"

#include <array>
#include <climits>

#include "core/save/DataManager.h"
#include "core/tables/SongData.h"
#include "core/util/ItemConstData.h"
#include "run/level/MenuMusic.h"
#include "services/analytics/AnalyticHelper.h"

namespace fivelane {
namespace {

/// A day, stored as a short date.
struct StoredDay {
    Stored<std::string> text;

    LocalTime Get() const { return ParseDateTime(text.Get()).value_or(DataManager::Never); }
    void Set(LocalTime day) const { text.Set(ShortDateText(day)); }
};

constexpr StoredDay FirstPlayTime{{"FirstPlayTime"}}, FirstPlayTime1Flag{{"FirstPlayTime1Flag"}},
    LastPlayDayDate{{"LastPlayDayDate"}};
constexpr Stored<bool> OpenColdStart{"M_OpenColdStart"};

bool IsToday(LocalTime day) { return DayOfYear(day) == DayOfYear(Time::Calendar()); }

void NoteReturn() {
    const LocalTime firstPlay = FirstPlayTime.Get();
    if (!IsToday(firstPlay)) OpenColdStart.Set(true);
    // Played first on 3 March, a player who returns on 4 March sends this event. Resetting the day
    // to Never keeps a second launch on 4 March from sending it again.
    if (firstPlay != DataManager::Never && IsToday(firstPlay + std::chrono::days(1))) {
        FirstPlayTime.Set(DataManager::Never);
        AnalyticHelper::FireEvent(Event_Type::get_open_2nd, {AnalyticHelper::UserNew()});
    }
}

}  // namespace

std::optional<int> MemoryTier(int megabytes) {
    // Sizes in the gaps, such as 1700, and those below 1 match no range, while 4096 falls in the
    // fourth and gives 4.
    constexpr std::array<std::pair<int, int>, 6> Ranges{
        {{1, 1699}, {1702, 2699}, {2702, 3199}, {3202, 4699}, {4702, 5199}, {5201, INT_MAX}}};
    for (int tier = 1; const auto& [least, most] : Ranges) {
        if (megabytes >= least && megabytes <= most) return tier;
        ++tier;
    }
    return std::nullopt;
}

int TextureLimit(int screenHeight) { return screenHeight <= 960 ? 2 : screenHeight <= 1280 ? 1 : 0; }

void KeepDates(bool returning) {
    if (returning) {
        NoteReturn();
    } else {
        FirstPlayTime.Set(Time::Calendar());
        FirstPlayTime1Flag.Set(Time::Calendar());
    }
    // Copied after NoteReturn, so that a flag it has just set counts in this launch.
    ItemConstData::State().m_OpenColdStart = OpenColdStart.Get();

    if (IsToday(LastPlayDayDate.Get())) return;
    LastPlayDayDate.Set(Time::Calendar());
    DataManager::ADISuccessNum.Set(0);
    DataManager::ADVSuccessNum.Set(0);
}

int ColdStartSongId(const std::vector<SongLevelData*>& sortedSongs) {
    // The outer loop puts crowns before position: if the first open song has a crown and the
    // second has none, the second is taken.
    for (const int crownsBelow : {1, SongLevelData::MostCrowns}) {
        for (const SongLevelData* song : sortedSongs) {
            const bool open = song->IsUnLock() || song->UnlockType == 0;
            if (open && song->CrownNum() < crownsBelow) return song->SongId;
        }
    }
    // Not the coin level, which earlier versions stored as the last song played.
    if (std::ranges::count(sortedSongs, LastPlaySongId.Get(), &SongLevelData::SongId) > 0)
        return LastPlaySongId.Get();
    Log::Error("上一首歌曲id出错");
    return ItemConstData::DefaultSongId;
}

}  // namespace fivelane
