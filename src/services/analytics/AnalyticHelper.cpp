/*
 * Turns events into a name and a list of properties and hands them to the app analytics. An event
 * by type needs Initialize first, then takes its name from the enum and joins the events by name,
 * where "u" and perhaps "p" are added. LogEvent is the last step: it checks the cloud services'
 * status and makes the values fit the service. Attribution events take their own way out and pass
 * neither check. The use type and the current location are shared state for the launch.
 */
#include "services/analytics/AnalyticHelper.h"

#include "core/save/DataManager.h"
#include "core/tables/ChannelData.h"
#include "core/util/GameLog.h"
#include "core/util/Strings.h"
#include "services/Services.h"
#include "services/remoteconfig/CloudServices.h"

namespace fivelane::AnalyticHelper {
namespace {

/// The day of the year of the last launch; 0 before the first.
constexpr Stored<int> UserType{"user_type"};

struct Layer {
    bool Inited = false;
    int mUseType = 0;
    std::string currentLocation;
};

Layer& State() { return PerLaunch<Layer>(); }

// The bool overload is needed because bool is an integral type too: without it, true would go
// through std::to_string and come out as "1".
struct AsText {
    std::string operator()(bool value) const { return std::string(BoolText(value)); }
    std::string operator()(std::integral auto value) const { return std::to_string(value); }
    std::string operator()(std::floating_point auto value) const { return NumberText(value); }
    std::string operator()(const std::string& value) const { return value; }
};

}  // namespace

void Initialize() {
    GameLog::Debug("(AnalyticHelper) Init {}", ChannelDataManager::Instance().GetChannel());
    State().Inited = true;
    // Read before the next line overwrites it. With 0 stored this launch counts as 0; with 60
    // stored it counts as 1. The result is kept in the state because the stored value no longer
    // tells the two apart afterwards.
    State().mUseType = UserType.Get() > 0 ? 1 : 0;
    UserType.Set(DayOfYear(Time::Calendar()));
}

int getUseType() { return State().mUseType; }

void FireEvent(Event_Type type, Properties properties, bool paged) {
    if (State().Inited) FireEvent(NameOf(type), std::move(properties), paged);
}

// Unlike the overload by type, this one does not wait for Initialize; before it, "u" is simply 0.
void FireEvent(std::string_view name, Properties properties, bool paged) {
    const Layer& layer = State();
    properties.emplace_back("u", layer.mUseType);
    // Lowered here as well, because SetCurrentLocation keeps the caller's spelling.
    if (paged && !layer.currentLocation.empty())
        properties.emplace_back("p", ToLowerAscii(layer.currentLocation));
    LogEvent(name, properties);
}

// The log line comes before the status check, so dropped events show up there too, with the status
// that stopped them.
void LogEvent(std::string_view name, const Properties& properties) {
    const ServiceStatus status = CloudServices::Instance().serviceStatus;
    GameLog::Debug("{} {} ({})", name, ToJson(properties), NameOf(status));
    if (status != ServiceStatus::READY) return;
    Properties parameters = properties;
    for (auto& [key, value] : parameters) {
        // Doubles and 64-bit integers stay numbers, so a revenue of 0.5 arrives as 0.5; a bool is
        // turned into text.
        const bool staysNumber =
            std::holds_alternative<double>(value) || std::holds_alternative<std::int64_t>(value);
        if (!staysNumber) value = std::visit(AsText{}, value);
    }
    OutsideServices().appAnalytics->LogEvent(name, parameters);
}

// Nothing removes duplicates: a "sid" in `extra` would follow the first one in the list.
void SongEvent(Event_Type type, int songId, const Properties& extra) {
    Properties properties{{"sid", songId}};
    properties.insert(properties.end(), extra.begin(), extra.end());
    FireEvent(type, std::move(properties), true);
}

void EquipEvent(Event_Type type, std::string_view equip) { FireEvent(type, {{"eid", equip}}); }

EventProperty UserNew() { return {"user_new", !DataManager::IsFirstPlayInst.Get()}; }

// "Shop" becomes "show_shop", both as the location and as the event's name. It goes straight to
// LogEvent, so it carries no "u".
void SetLocaltion(std::string_view location) {
    SetCurrentLocation("show_" + ToLowerAscii(location));
    LogEvent(State().currentLocation);
}

// Sends nothing and adds no "show_". An empty location leaves "p" out of later paged events.
void SetCurrentLocation(std::string_view location) { State().currentLocation = location; }

void FirstShowWndEvnet(std::string_view name) { LogEvent(fmt::format("show_{}_first", name)); }

// The three level calls only write to the log; no event is sent.
void StartLevel(std::string_view level) { GameLog::Debug("level_start {}", level); }
void FailLevel(std::string_view level) { GameLog::Debug("level_failure_level {}", level); }
void FinishLevel(std::string_view level) { GameLog::Debug("level_finish_level {}", level); }

// Numbers become text here too, unlike in LogEvent, and the cloud services' status plays no part.
void SendAttributionEvent(std::string_view name, Properties properties) {
    for (auto& [key, value] : properties) value = std::visit(AsText{}, value);
    OutsideServices().attribution->SendEvent(name, properties);
}

void ReportRevenue(const platform::AdInfo& impression) {
    Properties properties = Dollars(impression.revenue);
    properties.emplace_back("adNetwork", impression.network);
    LogEvent("Ad_Impression_Revenue", properties);
}

Properties Dollars(double amount) {
    return {{platform::AppAnalytics::ValueParameter, amount},
            {platform::AppAnalytics::CurrencyParameter, "USD"}};
}

}  // namespace fivelane::AnalyticHelper
