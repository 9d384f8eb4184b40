/*
 * Gives the game short calls into the platform, the saved data, the wallet and the song table.
 * Most only forward; the ones with logic of their own derive the id of a DIY song, take a payment,
 * and turn a number into sprite tags. Web addresses are read from the settings at each call, and
 * one stored counter is shared by the three revive functions.
 */
#include "core/util/GlobalFunc.h"

#include <cstdint>

#include "core/save/DataManager.h"
#include "core/save/DiamondsManager.h"
#include "core/save/GameDataManager.h"
#include "core/tables/SongData.h"
#include "core/util/GameUtility.h"
#include "core/util/Strings.h"
#include "engine/CurrentPlatform.h"
#include "engine/canvas/Pointer.h"
#include "engine/text/Utf8.h"
#include "platform/Log.h"

namespace fivelane::GlobalFunc {
namespace {

constexpr Stored<int> ReviveTimes{"InfocRevive"};

void OpenIfSet(const std::string& url) {
    if (!url.empty()) CurrentPlatform().activity.OpenUrl(url);
}

/// Saved DIY songs are found by this hash, so it must never change.
std::int32_t TextHash(std::u16string_view text) {
    // Characters from the first NUL on do not count; without one, `npos` keeps the whole text.
    text = text.substr(0, text.find(u'\0'));
    std::uint32_t lanes[] = {5381, 5381};
    // Even positions feed the first lane and odd ones the second. For "ab" they end as 5381 * 33 ^
    // 97 = 177604 and 5381 * 33 ^ 98 = 177607. The lanes are unsigned so that overflow wraps in a
    // defined way, the same on every device.
    for (std::size_t i = 0; i < text.size(); ++i) lanes[i % 2] = (lanes[i % 2] * 33) ^ text[i];
    return static_cast<std::int32_t>(lanes[0] + lanes[1] * 1566083941u);
}

}  // namespace

bool isPad() {
    const platform::Size screen = CurrentPlatform().display.ScreenSize();
    // Compares height / width with 1.5 without dividing. 1536 wide by 2048 high gives 4096 <=
    // 4608, a pad; 1080 by 1920 gives 3840 <= 3240, not one. A screen wider than high also counts
    // as a pad.
    const bool pad = screen.height * 2 <= screen.width * 3;
    Log::Info("[GlobalFunc] isPad : {}", BoolText(pad));
    return pad;
}

std::string GetCountryCode() {
    std::string country = DataManager::GetISOCountry();
    Log::Info("country code:{}", country);
    return country;
}

std::string GetSimCountryCode() { return CurrentPlatform().activity.GetSimCountryCode(); }
bool IsWifi() { return GameUtility::IsWifi(); }
bool InternetReachability() { return GameUtility::NetAvailable(); }
int GetWeekDay() { return static_cast<int>(std::chrono::weekday(DateOf(Time::Calendar())).c_encoding()); }
std::string GetPersisentPath() { return platform::FileUrl(CurrentPlatform().paths.data); }

bool PayCost(ECostType type, int count) {
    DiamondsManager& wallet = DiamondsManager::Instance();
    // Refusals come before the wallet is touched, so a false answer means that nothing was taken.
    // The balances are announced after the deduction, not before it.
    if (type != ECostType::Gem || !wallet.HasDiamond(count)) return false;
    wallet.CostDiamond(count);
    DiamondsManager::AnnounceBalances();
    return true;
}

SongLevelData* GetPlaySong() {
    const SongDataManager& songs = SongDataManager::Instance();
    SongLevelData* const song = songs.GetItem(GameDataManager::Instance().PlaySongId);
    return song ? song : songs.GetFirstItem();
}

int GetDIYSongId(std::string_view name) {
    const std::int32_t hash = TextHash(Utf8::ToUtf16(name));
    // Positive hashes are negated, not negative ones, because the lowest int has no positive
    // counterpart. 42 and -42 both give -42.
    return hash < 0 ? hash : -hash;
}

std::string GetCarPropertyKey(int propertyType) {
    constexpr std::array keys{"", "smashobstacle", "coin", "score", "topspeed"};
    // Type 0 and numbers outside the array both give the empty key.
    return propertyType >= 0 && propertyType < std::ssize(keys) ? keys[propertyType] : "";
}

std::string ConvertNumber(int number) {
    if (number == 0) return "<sprite=0>";
    std::string tags;
    for (const char digit : std::to_string(number)) {
        // The sign is dropped: -12 gives the tags for 1 and 2, as 12 does. Zero has returned
        // above, without the colour tag.
        if (digit != '-') tags += fmt::format("<sprite={}>", digit);
    }
    return fmt::format("<color=#ffffff>{}</color>", tags);
}

void SetTouchEventEnable(bool active) { Pointer::SetEnabled(active); }

int GetReviveTimes() { return ReviveTimes.Get(); }
void IncreaseReviveTimes() { ReviveTimes.Add(1); }
void ClearReviveTimes() { ReviveTimes.Set(0); }

std::string GetAppUrl() {
    const std::string store = CurrentPlatform().settings.Text("storeUrl");
    return store.empty() ? "" : store + "/store/apps/details?id=" + CurrentPlatform().device.appId;
}

void RateUs() {
    // Set before the address is looked up, so the flag is kept even when there is no page to open.
    DataManager::RateUsIsAlready.Set(1);
    OpenIfSet(GetAppUrl());
}

void Privacy() { OpenIfSet(CurrentPlatform().settings.Text("privacyUrl")); }
void TermOfService() { OpenIfSet(CurrentPlatform().settings.Text("contactUrl")); }

void DoNativeShare(std::string_view title, const std::string& text) {
    Log::Info("Share {}: {}", title, text);
    CurrentPlatform().activity.Share(title, text);
}

void DoShareAppStore(const std::string& shareText) {
    // The link is appended directly, so a space between the two must be part of one of the texts.
    DoNativeShare("Fivelane", shareText + CurrentPlatform().settings.Text("shareLink"));
}

}  // namespace fivelane::GlobalFunc
