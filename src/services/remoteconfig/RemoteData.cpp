/*
 * Keeps one value per key, an int or a text, in a map that PerLaunch creates on first use, and
 * hands it out through the typed getters. Creating that state reads the cache over the defaults. A
 * fetch later passes the service's texts through Merge, which refuses unknown names and ill-typed
 * values, and then writes the whole map back to the cache. A key keeps the type of its default
 * throughout, so the getter that fits it once keeps fitting.
 */
#include "services/remoteconfig/RemoteData.h"

#include <charconv>
#include <map>
#include <type_traits>
#include <variant>

#include "core/save/Stored.h"
#include "core/util/GameLog.h"
#include "core/util/Strings.h"
#include "engine/CurrentPlatform.h"
#include "engine/PerLaunch.h"
#include "platform/Log.h"
#include "services/KeptAnswers.h"
#include "services/Services.h"

namespace fivelane::RemoteData {
namespace {

using Value = std::variant<int, std::string>;
using FetchStatus = platform::RemoteConfigService::FetchStatus;

// The prefix is part of the stored name, as in "Quor_Rate", so changing it or a key's spelling
// loses sight of what is already cached.
std::string CacheKey(Key key) { return fmt::format("Quor_{}", NameOf(key)); }

struct Values {
    // RemoteDict holds its defaults by now, since members are initialised before the constructor's
    // body runs.
    Values() { ReadCache(); }

    void ReadCache() {
        std::size_t textBytes = 0;
        for (auto& [key, value] : RemoteDict) {
            std::visit(
                [&textBytes, name = CacheKey(key)](auto& held) {
                    auto cached = Store::Read(name, held);
                    if constexpr (std::is_same_v<decltype(cached), std::string>) {
                        // What an earlier release kept beyond the bound is forgotten, and the value before
                        // serves.
                        if (!IsKeptAnswer(name, textBytes + cached.size())) {
                            // The value held so far stays in the map, so its size, not the refused
                            // text's, counts toward the bound for the texts that follow.
                            textBytes += held.size();
                            return CurrentPlatform().preferences.DeleteKey(name);
                        }
                        // Counted before the move below, after which the size of cached can't be
                        // relied on.
                        textBytes += cached.size();
                    }
                    held = std::move(cached);
                },
                value);
        }
    }

    /// The bytes of every text value together: they are kept as one answer.
    std::size_t TextBytes() const {
        std::size_t bytes = 0;
        for (const auto& [key, value] : RemoteDict) {
            if (const auto* text = std::get_if<std::string>(&value)) bytes += text->size();
        }
        return bytes;
    }

    /// A key's type is its default's.
    std::map<Key, Value> RemoteDict{
        {Key::Ad_Show_PlayTime, 90},
        {Key::Ad_Show_PlayCount, 1},
        {Key::Ad_Show_SwitchTab, 0},
        {Key::Ad_Show_BackMain, 0},
        {Key::Ad_Show_FirstAdiCount, 2},
        {Key::Ad_Show_FreeRevive, 0},
        {Key::FreeSongs_PlayCount, 5},
        {Key::Xmas_Triple_Snowflake, 0},
        {Key::Xmas_Over_Time, "2020_1_4_0_0_0"},
        {Key::Revive_Text, "revive_last_checkpoint"},
        {Key::Rate, 0},
        {Key::FreeColorNumber, 2},
        {Key::FreeCarNumber, 1},
        {Key::PlayedCoinLevelNeedNumber, 3},
        {Key::NoPlayedCoinLevelNeedNumber, 3},
    };
    bool isPullOK = false;
};

// Throws std::out_of_range for a key without an entry, so a new key needs a default in RemoteDict.
Value& ValueOf(Key key) { return PerLaunch<Values>().RemoteDict.at(key); }

/// The low 32 bits of a 64-bit whole number.
std::optional<int> WholeNumber(std::string_view text) {
    std::int64_t number = 0;
    // from_chars skips no spaces, so the caller trims first. "12a" is refused because parsing
    // stops before the end, and a number beyond 64 bits because it sets an error; 4294967297
    // passes and becomes 1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return static_cast<int>(number);
}

void Merge(const std::string& name, const std::string& text) {
    const auto key = ParseEnum<Key>(name);
    // Demands the key's exact spelling, whatever looser forms ParseEnum may take.
    if (!key || NameOf(*key) != name) {
        Log::Warning("(RemoteData)Invalid key: {}", name);
    } else if (auto* const held = std::get_if<std::string>(&ValueOf(*key))) {
        // The new total is the old one with this key's text swapped. With the defaults, 36 bytes
        // together, a 30-byte Revive_Text gives 36 - 22 + 30 = 44. A refused text leaves the held
        // one in place.
        if (IsKeptAnswer(name, PerLaunch<Values>().TextBytes() - held->size() + text.size())) *held = text;
    } else if (const auto number = WholeNumber(Trim(text))) {
        ValueOf(*key) = *number;
    } else {
        Log::Warning("(RemoteData){} is not a whole number: {}", name, text);
    }
}

void SaveToPrefs() {
    for (const auto& [key, value] : PerLaunch<Values>().RemoteDict) {
        std::visit(
            [name = CacheKey(key)](const auto& held) {
                Store::Write(name, held);
                GameLog::Debug("(RemoteData){} = {}", name, held);
            },
            value);
    }
}

}  // namespace

int GetInt(Key key) { return std::get<int>(ValueOf(key)); }
float GetFloat(Key key) { return static_cast<float>(GetInt(key)); }
// Only 1 counts as true: a value of 2 reads as false.
bool GetBool(Key key) { return GetInt(key) == 1; }

std::optional<std::string> GetString(Key key) {
    const auto* text = std::get_if<std::string>(&ValueOf(key));
    return text ? std::optional(*text) : std::nullopt;
}

std::array<float, 2> GetFloatArray(Key key) {
    const std::string text = GetString(key).value_or("");
    const auto parts = Split(text, "|");
    // "3|5|9" gives 3 and 5, while "3" and "3|x" give two zeros: half a pair is never returned.
    if (parts.size() < 2) return {};
    const auto first = ParseInt(parts[0]);
    const auto second = ParseInt(parts[1]);
    if (!first || !second) return {};
    return {static_cast<float>(*first), static_cast<float>(*second)};
}

void LoadFromPrefs() { PerLaunch<Values>().ReadCache(); }

void MergeValues(const std::map<std::string, std::string>& fetched) {
    // Each entry stands alone, so a refused one is skipped and the rest still count. Saving waits
    // until all are merged.
    for (const auto& [name, text] : fetched) Merge(name, text);
    SaveToPrefs();
}

Routine FetchDataAsync() {
    platform::RemoteConfigService& service = *OutsideServices().remoteConfig;
    GameLog::Debug("(Gamelog)远程数据拉取 Fetching Remote data...");
    service.Fetch();
    co_await Until([&] { return service.Status() != FetchStatus::Pending; });
    if (service.Status() == FetchStatus::Success) {
        service.Activate();
    } else {
        Log::Warning("(RemoteData)Fetch failed: {}", service.FailureReason());
    }

    // Runs after a failed fetch too, with whatever values the service holds then.
    MergeValues(service.Values());

    // The flag is set after the first pass, whatever its outcome. A first empty answer therefore
    // leads to one nested fetch, which finds the flag set and stops, and later fetches in the same
    // launch don't repeat either.
    const bool pulledBefore = std::exchange(PerLaunch<Values>().isPullOK, true);
    if (service.Values().empty() && !pulledBefore) co_await FetchDataAsync();
}

}  // namespace fivelane::RemoteData
