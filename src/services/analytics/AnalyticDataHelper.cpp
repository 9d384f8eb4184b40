/*
 * Builds the game's analytics events and decides which of them may leave the device. Most helpers
 * here put together a property list and hand it to `Track`, which needs tracking to be on and the
 * country not to be left out, then passes it by way of `ProductAnalyticsApi` to the service. Calls
 * to the service go through `Service()`, so the session exists before the first of them. The
 * `SetAddTotal` helpers send nothing themselves and add to stored counters.
 */
#include "services/analytics/AnalyticDataHelper.h"

#include "core/framework/Seams.h"
#include "core/save/DataManager.h"
#include "core/tables/SongData.h"
#include "core/util/Strings.h"
#include "platform/Log.h"
#include "services/Services.h"
#include "services/analytics/ProductSession.h"

namespace fivelane {
namespace {

bool InLeftOutCountry() {
    const std::string country = DataManager::PlayerCountry.Get();
    // An exact match on the code, so any other text, an empty one included, is tracked.
    return country == "IN" || country == "TR";
}

/// The session is made first, since it sets the service's tracking switch.
platform::ProductAnalytics& Service() {
    ProductSession::Instance();
    return *OutsideServices().productAnalytics;
}

// The property's name is also the key of its stored counter, so renaming a property leaves the old
// total behind.
template <class Number>
void Count(UserProperty counter, Number amount) {
    if (AnalyticDataHelper::OpenTrack()) Stored<Number>{NameOf(counter)}.Add(amount);
}

/// Without an exponent, which the attribution service does not read.
std::string DecimalText(double amount) {
    // The fixed format always writes a decimal point, so trimming zeros can't eat into a whole
    // number: 10 becomes 10.000000000000000, then "10." and, without the point, "10". An amount of
    // 0.00025 keeps all its digits.
    std::string text = fmt::format("{:.15f}", amount);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace

void ProductAnalyticsApi::Track(std::string_view name, const Properties& properties, std::string_view time) {
    if (!InLeftOutCountry()) Service().Track(name, properties, time);
}

void ProductAnalyticsApi::TrackFirst(std::string_view name) {
    if (!InLeftOutCountry()) Service().TrackFirst(name);
}

namespace AnalyticDataHelper {

bool OpenTrack() { return ProductSession::Instance().OpenTrack; }

void InitStart() { ProductSession::Instance().InitStart(); }

void Track(Event_DataType type, const Properties& properties) { Track(NameOf(type), properties); }

void Track(std::string_view name, const Properties& properties) {
    // `ProductAnalyticsApi::Track` checks the country as well; testing it here also keeps the log
    // free of events that aren't sent.
    if (!OpenTrack() || InLeftOutCountry()) return;
    Log::Info("Track {}", name);
    ProductAnalyticsApi::Track(name, properties);
}

std::string_view GetPageName(WndName board) {
    switch (board) {
        case WndName::level: return Event_DataPage::main;
        case WndName::pause: return Event_DataPage::pause;
        case WndName::gameplay: return Event_DataPage::prepare;
        case WndName::gameOver: return Event_DataPage::result;
        case WndName::gameRevive: return Event_DataPage::revive;
        case WndName::settings: return Event_DataPage::setting;
        case WndName::carShop: return Event_DataPage::shop;
        // Boards without a page of their own give an empty name, and events are still sent with
        // it.
        default: return "";
    }
}

std::string_view CurrentPage() { return GetPageName(GameStatus::Instance().CurrentBoard()); }

void SetEnterGameSuccess(std::string_view page) {
    // The flag is set before tracking is checked, so if tracking is off at the first call, later
    // calls in the session stay silent too.
    if (std::exchange(ProductSession::Instance().IsEnterGameSuccess, true)) return;
    Track(Event_DataType::enter_game_success, {{"page", page}});
}

void SetPageShow(std::string_view page, int songId) {
    Properties properties{{"page", page}};
    // Id 0 means that no song is involved, and both song properties are left out. An id that the
    // table doesn't know is still sent, with an empty name.
    if (songId != 0) {
        const SongLevelData* song = SongDataManager::Instance().GetItem(songId);
        properties.emplace_back("song_id", songId);
        properties.emplace_back("song_name", song ? song->Name : "");
    }
    SetPageShow(properties);
}

void SetPageShow(const Properties& properties) { Track(Event_DataType::page_show, properties); }

void SetButtonClick(std::string_view buttonId, std::string_view page, int songId, int itemId,
                    std::string_view position) {
    Properties properties{{"button_id", buttonId}, {"page", page}};
    // Zero ids and an empty position mean "not given" and are left out, so that they aren't taken
    // for real values.
    if (songId != 0) properties.emplace_back("song_id", songId);
    if (itemId != 0) properties.emplace_back("item_id", itemId);
    if (!position.empty()) properties.emplace_back("position", position);
    Track(Event_DataType::button_click, properties);
}

void SetCoinlockAndAdvlock(UnlockType type, bool isSong, bool success, int situation,
                           const SongLevelData* song, std::string_view itemId, std::string_view page) {
    // The lines below read the song, so a song unlock without one is dropped. For anything else
    // `song` may be null, and `itemId` tells what was unlocked.
    if (isSong && !song) return;
    Properties properties{{"event_situation", situation}};
    if (isSong) {
        properties.emplace_back("song_id", song->Key());
        properties.emplace_back("song_name", song->Name);
    } else {
        properties.emplace_back("item_id", itemId);
    }
    properties.emplace_back("page", page);
    using enum Event_DataType;
    // Every type other than `COIN` is reported as an ad unlock; `success` then picks between the
    // event for the result and the one for the attempt.
    if (type == UnlockType::COIN) {
        Track(success ? Coinunlock_success : Coinunlock, properties);
    } else {
        Track(success ? Advunlock_sucess : Advunlock, properties);
    }
}

void SetClickEquip(std::string_view itemId, std::string_view page) {
    Track(Event_DataType::click_equip, {{"item_id", itemId}, {"page", page}});
}

void ReportRevenue(double revenue) {
    // NaN would pass this test; `AdRevenue::Account` drops amounts that aren't finite before it
    // calls.
    if (revenue <= 0) return;
    // Bypasses the `Track` above, so revenue is sent even with `OpenTrack` off, though not for the
    // left-out countries. Neither check is made here for the attribution event that follows.
    ProductAnalyticsApi::Track(NameOf(Event_DataType::ad_revenue), {{"revenue", revenue}});
    AnalyticHelper::SendAttributionEvent("Ad_Impression_Revenue",
                                         {{"af_revenue", DecimalText(revenue)}, {"af_currency", "USD"}});
}

// Callers of these pass the increase, not the new total: 1 after one more run, for example.
void SetAddTotalGamePlay(int count) { Count(UserProperty::total_game_play, count); }
void SetAddTotalSong(int count) { Count(UserProperty::total_song, count); }
void SetAddTotalCar(int count) { Count(UserProperty::total_car, count); }
void SetAddTotalAdiShow(int count) { Count(UserProperty::total_adi_show, count); }
void SetAddTotalAdvShow(int count) { Count(UserProperty::total_adv_show, count); }
void SetAddTotalGameTime(double seconds) { Count(UserProperty::total_game_time, seconds); }

// Neither `OpenTrack` nor the country is looked at for user properties, so they can be set for
// players whose events are dropped.
void UserSet(const Properties& properties) { Service().UserSet(properties); }
void UserSetOnce(const Properties& properties) { Service().UserSetOnce(properties); }

void SetUserProperty(UserProperty name, EventProperty::Value value) {
    UserSet({{std::string(NameOf(name)), std::move(value)}});
}

}  // namespace AnalyticDataHelper
}  // namespace fivelane
