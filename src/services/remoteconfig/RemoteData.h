#pragma once

// Tuning values: a built-in default, replaced by the one cached at the last launch, replaced by the one
// fetched in this one. Main thread only.

#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/framework/NamedEnum.h"
#include "engine/scene/Routine.h"

namespace fivelane::RemoteData {

FIVELANE_NAMED_ENUM(Key, Ad_Show_PlayTime, Ad_Show_PlayCount, Ad_Show_SwitchTab, Ad_Show_BackMain,
                    Ad_Show_FirstAdiCount, Ad_Show_FreeRevive, FreeSongs_PlayCount, Xmas_Triple_Snowflake,
                    Xmas_Over_Time, Revive_Text, Rate, FreeColorNumber, FreeCarNumber,
                    PlayedCoinLevelNeedNumber, NoPlayedCoinLevelNeedNumber)

/// Throws for a key that holds text.
int GetInt(Key key);
float GetFloat(Key key);
bool GetBool(Key key);
/// Empty for a key that holds a number.
std::optional<std::string> GetString(Key key);
/// The first two whole numbers of a text such as "3|5"; zeros when it is not one.
std::array<float, 2> GetFloatArray(Key key);

void LoadFromPrefs();
/// Takes the service's values, each of a known key and of its default's type, and caches them all.
void MergeValues(const std::map<std::string, std::string>& fetched);
/// Fetches, merges and caches the service's values. An answer with no keys is asked for once more.
Routine FetchDataAsync();

}  // namespace fivelane::RemoteData
