#pragma once

// The helpers of `GlobalFunc` that need nothing above core. Those for ads, music, popups and labels are in
// the layers that have them.

#include <string>
#include <string_view>

#include "core/framework/Vocabulary.h"

namespace fivelane {

struct SongLevelData;

namespace GlobalFunc {

/// Whether the screen is at most 1.5 times as high as it is wide.
bool isPad();

/// The device's country, or "Error" when it has none.
std::string GetCountryCode();
std::string GetSimCountryCode();
bool IsWifi();
bool InternetReachability();
/// Sunday is 0.
int GetWeekDay();
/// The data folder as a "file://" address.
std::string GetPersisentPath();

/// Pays `count` diamonds if the player has them. No other currency can be paid.
bool PayCost(ECostType type, int count);

/// The song of `GameDataManager::PlaySongId`, else the table's first; null when the table is empty.
SongLevelData* GetPlaySong();
/// Never positive, and the same for the same name on every install.
int GetDIYSongId(std::string_view name);
/// The language key for a `CarData::SkillType`; empty for none.
std::string GetCarPropertyKey(int propertyType);
/// The number's digits as sprite tags.
std::string ConvertNumber(int number);

/// Switches the boards' input off and on.
void SetTouchEventEnable(bool active);

int GetReviveTimes();
void IncreaseReviveTimes();
void ClearReviveTimes();

// Addresses come from the settings "storeUrl", "privacyUrl", "contactUrl" and "shareLink".
// An empty one opens nothing.

/// The game's page in the store.
std::string GetAppUrl();
/// Opens the store page, and keeps the rating popup away for good.
void RateUs();
void Privacy();
void TermOfService();
void DoNativeShare(std::string_view title, const std::string& text);
void DoShareAppStore(const std::string& shareText);

}  // namespace GlobalFunc
}  // namespace fivelane
