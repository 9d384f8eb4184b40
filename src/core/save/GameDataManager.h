#pragma once

// The gateway to the player's progress in the preference store. A key is the name of a `PrefsType`
// member, alone or followed by the id of a song, car or reward. Nothing is cached. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/MonoSingleton.h"
#include "core/framework/NamedEnum.h"
#include "core/framework/Vocabulary.h"
#include "engine/Event.h"

namespace fivelane {

struct SongLevelData;

/// Names are storage keys, and the numbers decide which operations accept a member: change neither.
FIVELANE_NAMED_ENUM(PrefsType, fevorite, score, progress, bestBrickIndex, crowns, levelUnlocked, carUnlocked,
                    carRecommend, carUnlockNum, mileUnlocked, energyInfinite, currentEnergy,
                    nextEnergyIncreaseTime, temporaryUnlocked = 14, tutorialWasShown, maxCombo,
                    isPerfectCombo, UserTotalGamesPlayed, UserFT_LevelsFinished, UserGameWons, UserGameLosts,
                    UserLastGamePlayedDate, UserFirstGamePlayedDate, UserLongestCombo, ABLevelTest,
                    ShowRateMePopupWasShown, AppVersion, ABGameDesignTest, FirstLaunchDay,
                    LastRetentionSendDay, SessionNumber, missionsData, lastUsedMissions, playerLevel,
                    nextMissionsChangeTime, diamonds, trophy, chestToOpen, exp,
                    missionChangeIntervalBrickIndex, progressExtreme, maxComboExtreme, crownsExtreme,
                    isPerfectComboExtreme, levelIndexInMainMenu, energyInfinite24h,
                    startEnergyInfinite24hTime, shownVideoClips, dust, freeTickets, energyFilling, revivals,
                    lastDailyBonusDateString, dailyBonusCount, keys, temporaryUnlockedPlayCounter = 58)

class GameDataManager : public MonoSingleton<GameDataManager> {
public:
    using PrefsType = fivelane::PrefsType;
    enum class LaunchType { firstLaunch, firstLaunchAfterUpdate, normalLaunch };

    /// The song chosen to play or last previewed; -1 before the first.
    int PlaySongId = -1;
    /// Raised once `DeleteLocalPrefsAfterLogOut` has emptied the store.
    Event<> DeletePrefsAfterLogOut;

    // Any key. For a fixed one, a `Stored` constant is shorter.

    static int PlayerPrefsGetInt(std::string_view key, int fallback = 0);
    static float PlayerPrefsGetFloat(std::string_view key, float fallback = 0);
    static std::string PlayerPrefsGetString(std::string_view key, std::string_view fallback = "");
    static void PlayerPrefsSetInt(std::string_view key, int value);
    static void PlayerPrefsSetFloat(std::string_view key, float value);
    static void PlayerPrefsSetString(std::string_view key, std::string_view value);

    // A member of the wrong kind is logged; it reads as 0 or empty and stores nothing.

    static int GetInt(PrefsType type, int fallback = 0);
    static void SetInt(PrefsType type, int value);
    static std::string GetString(PrefsType type, std::string_view fallback = "");
    static void SetString(PrefsType type, std::string_view value);
    static int GetIntPerLevelPrefs(PrefsType type, int id, int fallback = 0);
    static void SetIntPerLevelPrefs(PrefsType type, int id, int value);
    static int GetIntPerLevelPrefs(PrefsType type, std::string_view suffix, int fallback = 0);
    static void SetIntPerLevelPrefs(PrefsType type, std::string_view suffix, int value);

    // The whole store.

    /// Waits for the disk. Changes are also written after every frame, without waiting.
    static void Save();
    static void ClearData();
    /// `ClearData` with a log line.
    static void PlayerPrefsDeleteAll(bool useCloud);
    static void DeleteLocalPrefsAfterLogOut();

    /// Decided on first asking, from the version that last asked.
    LaunchType ApplicationLaunchType();

    // Songs, by id.

    /// Unlocks every song of the table, with three crowns.
    static void UnlockAllLevels();
    static void UnlockLevel(int id);
    /// Always true: asking unlocks the song.
    static bool IsLevelUnlocked(int id);
    static int GetUnlockedLevelsCount();

    /// A temporary unlock lasts for a few runs, each counted by `AddPlayCounterForTemporaryUnlockLevel`.
    static void TemporaryUnlockLevel(int id);
    static bool IsLevelUnlockedTemporary(int id);
    static void AddPlayCounterForTemporaryUnlockLevel(int id);
    static void ClearTemporaryUnlocked(int id);

    static int GetLevelProgress(int id, bool extreme);
    static int GetLevelMaxCombo(int id, bool extreme);
    static int GetLevelCrowns(int id, bool extreme);
    static bool IsLevelPerfectCombo(int id, bool extreme);
    static int GetCompletedLevelsCount();
    static bool AllLevelsCompleted();
    /// The locked songs that diamonds or a video unlock; failing those, one song at random.
    static std::vector<SongLevelData*> GetRecommendSongs();

private:
    void OnPause(bool paused) override;
    /// Tells the player when progress cannot be written, or could not all be read at launch.
    void OnFrame() override;

    std::optional<LaunchType> launchType;
    bool toldOfLoss = false;
    bool toldOfFailure = false;
    WndName boardWhenTold = WndName::none;
};

}  // namespace fivelane
