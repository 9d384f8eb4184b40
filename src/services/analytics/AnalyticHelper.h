#pragma once

// The app analytics. Every event carries "u", 1 for a returning player. Events are dropped, not queued,
// until the cloud services are ready. Main thread only.
//
//     AnalyticHelper::FireEvent(Event_Type::show_PauseWnd, {AnalyticHelper::UserNew(), {"song_id", id}});

#include <string_view>

#include "platform/outside/AdService.h"
#include "platform/outside/Properties.h"
#include "services/analytics/EventNames.h"

namespace fivelane {

using platform::EventProperty;
using platform::Properties;

namespace AnalyticHelper {

/// Once the tables are loaded. Events by type are dropped before it.
void Initialize();
/// 1 for a returning player, 0 during the first launch.
int getUseType();

/// `paged` adds the current location as "p", when there is one.
void FireEvent(Event_Type type, Properties properties = {}, bool paged = false);
void FireEvent(std::string_view name, Properties properties = {}, bool paged = false);
/// Sends it as it is, without "u".
void LogEvent(std::string_view name, const Properties& properties = {});
/// With "sid" in front.
void SongEvent(Event_Type type, int songId, const Properties& extra = {});
void EquipEvent(Event_Type type, std::string_view equip);

/// "user_new": true until the player's first run has loaded.
EventProperty UserNew();

/// Makes "show_<location>" the current location and sends it as an event.
void SetLocaltion(std::string_view location);
void SetCurrentLocation(std::string_view location);
void FirstShowWndEvnet(std::string_view name);

void StartLevel(std::string_view level);
void FailLevel(std::string_view level);
void FinishLevel(std::string_view level);

void SendAttributionEvent(std::string_view name, Properties properties = {});
void ReportRevenue(const platform::AdInfo& impression);
/// An amount of US dollars, as the service wants it.
Properties Dollars(double amount);

}  // namespace AnalyticHelper

namespace GlobalFunc {
/// Sends the event with the current location.
inline void PushEvent(Event_Type type, Properties data) {
    AnalyticHelper::FireEvent(type, std::move(data), true);
}
}  // namespace GlobalFunc

}  // namespace fivelane
