/*
 * Draws the player into a named channel by weighted chance and keeps the choice in the preference
 * store. `GetChannel` leads the way: a stored name stands until the table's signature changes, and
 * then the app version decides between a full draw and the gentler `DistributeChannelAgain`. A
 * newly drawn name passes through `Choose`, which stores it and sees that the signature is
 * recorded too.
 */
#include "core/tables/ChannelData.h"

#include <algorithm>
#include <utility>

#include "core/save/Stored.h"
#include "core/util/Strings.h"
#include "engine/CurrentPlatform.h"
#include "engine/Random.h"

namespace fivelane {
namespace {

constexpr std::string_view ChannelTag = "[NewChannel] ";

constexpr Stored<std::string> Bucket{"OtherChannel"};
/// The names and shares of the table last seen.
constexpr Stored<std::string> Signature{"ChannelString"};
/// The version of the app under which the bucket was last drawn afresh.
constexpr Stored<std::string> CurrentApplicationVersion{"CurrentApplicationVersion"};

}  // namespace

Columns<ChannelData> ChannelData::TableColumns() {
    return {
        {"Id", &ChannelData::Id, Cell::Needed},
        {"Name", &ChannelData::Name, Cell::Needed},
        {"Percent", &ChannelData::Percent},
        {"PercentOldUser", &ChannelData::PercentOldUser},
    };
}

ChannelDataManager::ChannelDataManager() { Reload(); }

std::string ChannelDataManager::KeyOf(std::string_view role) {
    if (role == "Default") return "default2.0.5";
    return role == "Reward" ? "reward2.0.5" : "";
}

std::string ChannelDataManager::GetChannel() {
    std::string stored = Bucket.Get();
    // Without a table there is nothing to draw from, and the player must not lose their bucket over it.
    if (GetAllItem().empty() || (!stored.empty() && !CheckChangeChannel())) return stored;

    // The table has changed under an unchanged app, so a player may keep the bucket. After an app
    // upgrade they are drawn like a new player.
    if (!stored.empty() && CheckSameVersion()) {
        std::string name = DistributeChannelAgain(stored, Random::Value());
        Log::Info("{}same version: {}", ChannelTag, name);
        return name;
    }
    std::string name = DistributeChannel(Random::Value());
    // Needed on this path only, as the other one is taken when the stored version already matches.
    RefreshCurrentVersion();
    Log::Info("{}{}: {}", ChannelTag, stored.empty() ? "new install" : "upgrade", name);
    return name;
}

std::string ChannelDataManager::DistributeChannel(float roll) {
    const ChannelData* row = RowAt(roll, &ChannelData::Percent);
    // Reached when the shares add up to less than the roll, such as 0.9 in all against 0.95. The
    // first row takes these players.
    if (!row) row = GetFirstItem();
    return Choose(row ? row->Name : "");
}

std::string ChannelDataManager::DistributeChannelAgain(const std::string& current, float roll) {
    // The size of the share does not matter here: 0.01 keeps the player as surely as 1. The roll
    // counts only when the bucket has left the table or its share is 0.
    const auto keepsItsPlayers = [&](const ChannelData* row) {
        return row->Name == current && row->PercentOldUser > 0;
    };
    if (std::ranges::any_of(GetAllItem(), keepsItsPlayers)) return current;
    const ChannelData* const row = RowAt(roll, &ChannelData::PercentOldUser);
    return Choose(row ? row->Name : current);
}

bool ChannelDataManager::CheckChangeChannel() {
    // The flag is set as it is read, so later calls in the same launch return false without
    // comparing. The first call also overwrites the signature, so its answer cannot be had again.
    if (std::exchange(m_isCheckChangeChannel, true)) return false;
    std::string signature;
    // Row order, names and `Percent` count. `PercentOldUser` is left out, so a change to it alone
    // starts no new draw.
    for (const ChannelData* row : GetAllItem()) signature += row->Name + NumberText(row->Percent);
    const bool changed = signature != Signature.Get();
    Signature.Set(signature);
    return changed;
}

bool ChannelDataManager::CheckSameVersion() const {
    return CurrentApplicationVersion.Get() == CurrentPlatform().device.appVersion;
}

void ChannelDataManager::RefreshCurrentVersion() const {
    CurrentApplicationVersion.Set(CurrentPlatform().device.appVersion);
}

void ChannelDataManager::ShowText() const {
    for (const ChannelData* row : GetAllItem())
        Log::Info("{}, {}, {}", row->Name, row->Percent, row->PercentOldUser);
}

const ChannelData* ChannelDataManager::RowAt(float roll, float ChannelData::*share) const {
    float sum = 0;
    for (const ChannelData* row : GetAllItem()) {
        // Adds up the shares until they cover the roll. With shares 0.2, 0.3 and 0.5, a roll of
        // 0.4 passes 0.2 and stops at the second row, where the sum is 0.5.
        sum += row->*share;
        if (sum >= roll) return row;
    }
    return nullptr;
}

std::string ChannelDataManager::Choose(const std::string& name) {
    Bucket.Set(name);
    // Called for its side effect. `GetChannel` skips the check when no bucket is stored, and
    // without a signature from this first draw the next launch would take the table for a changed
    // one.
    CheckChangeChannel();
    return name;
}

}  // namespace fivelane
