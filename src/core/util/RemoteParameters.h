/*
 * Gives tunable values a key, a type and a built-in default, and reads them on demand. `Get` asks
 * the shared `RemoteDataManager` whether it has answers, takes its text for the key or else an
 * empty text, and parses that by `T`. Text that does not parse gives way to the default held in
 * the constant. Nothing is cached, so a change of the manager's flag shows at the next `Get`.
 */
#pragma once

// Tunable numbers by name, each with a built-in default. No service feeds them yet, so the defaults hold.
// (The remote configuration of ads and analytics is another thing: see services/remoteconfig.)

#include <string>
#include <string_view>

#include "core/framework/Singleton.h"
#include "core/util/Strings.h"

namespace fivelane {

struct RemoteDataManager : Singleton<RemoteDataManager> {
    /// Whether `GetRemoteParameter` has answers.
    bool IsManagerReaded = false;

    std::string GetRemoteParameter(std::string_view /*key*/) const { return "0"; }
};

/// `T` is int, bool or std::string_view.
template <class T>
struct RemoteParameter {
    // Does not own its characters, and neither does a `std::string_view` fallback. The constants
    // below use literals; a parameter made from a temporary string must be read before that string
    // dies.
    std::string_view key;
    T fallback;

    // The return type follows `T`: int, bool, or an owning `std::string` for a text. `if
    // constexpr` keeps one branch per type, which lets `auto` settle on a single type.
    auto Get() const {
        const RemoteDataManager& source = RemoteDataManager::Instance();
        // An empty text stands for "no answer": it is neither a number nor a truth value, so each
        // branch below ends at the fallback.
        const std::string text = source.IsManagerReaded ? source.GetRemoteParameter(key) : "";
        if constexpr (std::is_same_v<T, int>) {
            // "0" is a valid answer and gives 0, not the default. "", "4x" or a number beyond the
            // range of int gives the default.
            return ParseInt(text).value_or(fallback);
        } else if constexpr (std::is_same_v<T, bool>) {
            // Takes only the words "true" and "false"; "1" and "0" leave the default in place.
            return ParseBool(text).value_or(fallback);
        } else {
            return text.empty() ? std::string(fallback) : text;
        }
    }
};

namespace ParametersFromConfig {

using Number = RemoteParameter<int>;
using Flag = RemoteParameter<bool>;
using Text = RemoteParameter<std::string_view>;

// The quoted key is what gets looked up, not the constant's name. The two can differ by more than
// the leading underscore, as in `NUMBER_OF_BALLS_REFILL_BY_VIDEO`.
inline constexpr Number GAME_START_ENERGY{"_GAME_START_ENERGY", 10};
inline constexpr Number GAME_ENERGY_INCREASE_INTERVAL_IN_SEC{"_GAME_ENERGY_INCREASE_INTERVAL_IN_SEC", 120};
inline constexpr Number GAME_ENERGY_INCREASE_INTERVAL_IN_SEC_IF_NO_VIDEO{
    "_GAME_ENERGY_INCREASE_INTERVAL_IN_SEC_IF_NO_VIDEO", 60};
inline constexpr Number GAME_NEW_MISSIONS_INTERVAL_IN_MIN{"_GAME_NEW_MISSIONS_INTERVAL_IN_MIN", 480};
inline constexpr Number NUMBER_OF_BALLS_REFILL_BY_VIDEO{"_GAME_NUMBER_OF_BALLS_REFILL_BY_VIDEO", 10};
inline constexpr Flag SHOW_REFILL_BY_VIDEO{"_GAME_SHOW_REFILL_BY_VIDEO", false};
inline constexpr Number AVAILABLE_MISSION_SKIP_WATCH_AD_COUNTER{
    "_GAME_AVAILABLE_MISSION_SKIP_WATCH_AD_COUNTER", 1};
inline constexpr Flag SHOW_REFILL_BY_DIAMONDS{"_GAME_SHOW_REFILL_BY_DIAMONDS", false};
inline constexpr Flag SHOW_TEMPORARY_UNLOCK_LEVEL_BY_VIDEO{"_GAME_SHOW_TEMPORARY_UNLOCK_LEVEL_BY_VIDEO",
                                                           false};
inline constexpr Flag SHOW_ADD_DIAMONDS_BY_VIDEO{"_GAME_SHOW_ADD_DIAMONDS_BY_VIDEO", false};
inline constexpr Number GAME_CONTINUE_FROM_CHECKPOINT_BOARD_TIME_IN_SEC{
    "_GAME_CONTINUE_FROM_CHECKPOINT_BOARD_TIME_IN_SEC", 4};
inline constexpr Number GAME_CONTINUE_FROM_CHECKPOINT_VIDEOAD_INTERWAL{
    "_GAME_CONTINUE_FROM_CHECKPOINT_VIDEOAD_INTERVAL", 3};
inline constexpr Flag SHOW_RATE_ME_POPUP{"_GAME_SHOW_RATE_ME_POPUP", false};
inline constexpr Flag SHOW_SHARE_BUTTON{"_GAME_SHOW_SHARE_BUTTON", true};
// `Get` hands the list over as one text, "3;7"; it is not split here.
inline constexpr Text GAME_SHOW_GAMEOVER_AD_ON_LIVES{"_GAME_SHOW_GAMEOVER_AD_ON_LIVES", "3;7"};
inline constexpr Flag SHOW_THIS_TIME_ON_US{"_GAME_SHOW_THIS_TIME_ON_US", false};
inline constexpr Number WAIT_FOR_MISSIONS_SERVER_TIME_SEC{"_GAME_WAIT_FOR_MISSIONS_SERVER_TIME_SEC", 10};
inline constexpr Number HEARTS_AMOUNT_FOR_VIDEO_WATCH{"_GAME_HEARTS_AMOUNT_FOR_VIDEO_WATCH", 3};
inline constexpr Number VIDEO_ADS_FOR_REVIVALS_AVAILABLE_DURING_ONE_DAY{
    "_GAME_VIDEO_ADS_FOR_REVIVALS_AVAILABLE_DURING_ONE_DAY", 10};
inline constexpr Number DAILY_FREE_HEARTS{"_GAME_DAILY_FREE_HEARTS", 3};
inline constexpr Number MAX_REVIVES_PER_ONE_GAME{"_GAME_MAX_REVIVES_PER_ONE_GAME", 10};
inline constexpr Number VIDEO_ADS_FOR_KEYS_AVAILABLE_DURING_ONE_DAY{
    "_GAME_VIDEO_ADS_FOR_KEYS_AVAILABLE_DURING_ONE_DAY", 10};
inline constexpr Number NUMBER_OF_ROUNDS_OF_TEMPORARY_UNLOCKED_LEVEL_FOR_VIDEO{
    "_GAME_NUMBER_OF_ROUNDS_OF_TEMPORARY_UNLOCKED_LEVEL_FOR_VIDEO", 3};
inline constexpr Number VIDEO_ADS_FOR_DIAMONDS_AVAILABLE_DURING_ONE_DAY{
    "_GAME_VIDEO_ADS_FOR_DIAMONDS_AVAILABLE_DURING_ONE_DAY", 10};
inline constexpr Number NUMBER_OF_KEYS_ADD_BY_VIDEO{"_GAME_NUMBER_OF_KEYS_ADD_BY_VIDEO", 1};
inline constexpr Number VIDEO_ADS_FOR_REDUCE_MISSIONS_TIME_DURING_ONE_DAY{
    "_GAME_VIDEO_ADS_FOR_REDUCE_MISSIONS_TIME_DURING_ONE_DAY", 50};

/// By default "/date.php" on the host in the setting "timeServerUrl"; empty when there is no host.
std::string GAME_TIME_SERVER_URL();

}  // namespace ParametersFromConfig
}  // namespace fivelane
