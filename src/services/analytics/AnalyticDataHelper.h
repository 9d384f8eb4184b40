#pragma once

// The product analytics. Nothing is sent, set or counted while tracking is off, and no event is sent for a
// player in a country that is left out. Main thread only.

#include <string>
#include <string_view>

#include "core/framework/Vocabulary.h"
#include "services/analytics/AnalyticHelper.h"

namespace fivelane {

struct SongLevelData;

enum class UnlockType { COIN, ADV };

FIVELANE_NAMED_ENUM(UserProperty, total_game_time, total_game_play, total_star, diamond, total_adv_show,
                    total_adi_show, total_song, total_car, idfa_status)

/// The service's own track operations, behind the country filter.
namespace ProductAnalyticsApi {

/// An empty `time` means now.
void Track(std::string_view name, const Properties& properties = {}, std::string_view time = {});
void TrackFirst(std::string_view name);

}  // namespace ProductAnalyticsApi

namespace AnalyticDataHelper {

/// Whether tracking is on. Fixed for the launch: the remote switch takes effect at the next one.
bool OpenTrack();
/// Once the tables are loaded: sets the player's properties and sends the start events.
void InitStart();

void Track(Event_DataType type, const Properties& properties = {});
void Track(std::string_view name, const Properties& properties = {});

/// The page name of a board; empty for one that has none.
std::string_view GetPageName(WndName board);
/// The page name of the current board.
std::string_view CurrentPage();

/// At most once a launch.
void SetEnterGameSuccess(std::string_view page);
/// A `songId` of 0 leaves the song out.
void SetPageShow(std::string_view page, int songId = 0);
/// With the caller's properties as they are.
void SetPageShow(const Properties& properties);
/// Ids of 0 and an empty position are left out.
void SetButtonClick(std::string_view buttonId, std::string_view page, int songId = 0, int itemId = 0,
                    std::string_view position = {});
/// One step of an unlock: of `song` when `isSong` (nothing is sent without one), else of `itemId`.
void SetCoinlockAndAdvlock(UnlockType type, bool isSong, bool success, int situation,
                           const SongLevelData* song, std::string_view itemId, std::string_view page);
void SetClickEquip(std::string_view itemId, std::string_view page);

/// US dollars of one impression.
void ReportRevenue(double revenue);

// Counters that are only stored.
void SetAddTotalGamePlay(int count);
void SetAddTotalSong(int count);
void SetAddTotalCar(int count);
void SetAddTotalAdiShow(int count);
void SetAddTotalAdvShow(int count);
void SetAddTotalGameTime(double seconds);

void UserSet(const Properties& properties);
void UserSetOnce(const Properties& properties);
void SetUserProperty(UserProperty name, EventProperty::Value value);

}  // namespace AnalyticDataHelper
}  // namespace fivelane
