#pragma once

// Names that several layers share.

#include <string_view>

#include "core/framework/NamedEnum.h"

namespace fivelane {

/// The boards (full screens and dialogs).
FIVELANE_NAMED_ENUM(WndName, none = -1, level, pause, exit, waiting, gameplay, gameOver, gameRevive, loading,
                    settings, languages, shop, rateUs, share, about, gift, dailyBonus, hintBox, continuePanel,
                    carShop, aboutus, diyMusic, iosConfirm, adjustMusic, search, Max)

/// What a scene button asks of the run controller. The member's name is the message's type.
FIVELANE_NAMED_ENUM(GameMessageType, GAME_LOAD, GAME_START, GAME_PAUSE, GAME_RESUME, GAME_RESUME_START,
                    GAME_RESTART, GAME_NEXT, UI_BACK_HOME = 100, UI_OPEN_CARSHOP, UI_OPEN_CHEST, UI_BACK,
                    UI_OPEN_SETTING, UI_OPEN_SHOP, UI_OPEN_GIFT, UI_OPEN_DAILYBONUS, UI_OPEN_GAMESETTING,
                    NONE = 1000)

/// What an ad is asked for.
FIVELANE_NAMED_ENUM(AdType, FreeRevive, FreeDiamonds, FreeEnergy, UnlockSong, UnlockColor, DoubleDiamond,
                    DailyDoubleDiamond, Continue, Shield, RecommendCar, UnlockCar, OptionalReward,
                    InterGameover, InterSetting, dailySwitchTabOrBottom, diySound, prepared, menuWnd,
                    reviveWnd)

/// The currencies of a price. Only `Gem` (diamonds) can be paid.
enum class ECostType { Free, Star, Gem, ResCoin, Gm };

/// Types of the messages that go through the dispatcher.
namespace EMessageType {
inline constexpr char UpdateResource[] = "UpdateResource";    ///< a balance changed
inline constexpr char ResourceChanged[] = "ResourceChanged";  ///< a counter shows a new value
inline constexpr char LevelStarActive[] = "LevelStarActive";  ///< the car won a crown
}  // namespace EMessageType

namespace MessageFilter {
inline constexpr char UI[] = "UI";
inline constexpr char Level[] = "Level";
}  // namespace MessageFilter

}  // namespace fivelane
