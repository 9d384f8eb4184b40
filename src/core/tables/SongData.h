#pragma once

// The song table.

#include "core/tables/TableManager.h"

namespace fivelane {

struct DIYData;

enum class LOCKTYPE {
    OPEN = 0,
    DIAMOND = 1,    ///< bought for `UnlockNum` diamonds
    ADFREE = 2,     ///< unlocked by a rewarded video
    ADDIAMOND = 4,  ///< either
};

/// One song. Its saved state is read from and written to the store on every call.
struct SongLevelData {
    static constexpr int NewTag = 1;
    static constexpr int HotTag = 2;
    /// The `Scene` of a song whose scene is drawn anew for each run.
    static constexpr int RandomScene = 2000;
    static constexpr int CoinLevelId = 1503;
    static constexpr int MostCrowns = 3;

    int SongId = 0;  ///< negative for a DIY song
    int SortId = 0;
    std::string Name;
    std::string Author;
    std::string Cover;
    int RightUpTag = 0;  ///< the card's corner tag
    int CardType = 0;    ///< the card's background style
    int Reward = 0;      ///< diamonds granted on the results board
    int UnlockType = 0;  ///< see `LockType`
    int UnlockNum = 0;   ///< price in diamonds
    std::string Note;    ///< the chart's name
    int Scene = 0;
    int RanScene = 0;    ///< the scene drawn for a `RandomScene` song; not a column
    float SongTime = 0;  ///< milliseconds
    std::string File;    ///< the audio's name; a path for a DIY song
    int Hard = 0;        ///< 1 to 3; 0 for a DIY song and the coin level
    int FreeSong = 0;    ///< 1 when it may be offered free
    int NoteNum = 0;
    /// Comma lists of milliseconds. A `JumpTime` of "0" means no jumps.
    std::string CupTime, JumpTime, JumpDuring;
    /// Road piece names, joined by commas. No run reads them: its road is drawn at random.
    std::string Track;

    // DIY songs only.
    int diyType = 0;  ///< above 0
    int maxScore = 0;
    int cupGetNum = 0;

    static Columns<SongLevelData> TableColumns();
    int Key() const { return SongId; }

    LOCKTYPE LockType() const;

    /// The saved flag alone: it is false for an `OPEN` song until something sets it.
    bool IsUnLock() const;
    void SetIsUnLock(bool unlocked) const;
    int CrownNum() const;
    void SetCrownNum(int crowns) const;
    /// The best score.
    int ScoreNum() const;
    void SetScoreNum(int score) const;
    bool Fevorite() const;
    void SetFevorite(bool favourite) const;
};

/// A title row of a song list.
struct SongLevel {
    int level = 0;
};

/// What the choice among the regional song tables depends on.
struct SongTableRegion {
    bool android = true;
    std::string deviceCountry, simCountry, ipCountry;
    std::string language;  ///< the system's, as "Japanese" or "ChineseTraditional"
};

/// The table's name within "Tables/".
std::string ChooseSongTable(const SongTableRegion& region);

class SongDataManager final : public TableManager<SongLevelData, SongDataManager> {
public:
    SongDataManager();

    std::string TableName() const override;

    /// The hot song with the lowest `SortId`, locked or not; null when there is none.
    SongLevelData* GetLockHotSong();
    /// The locked diamond song with the lowest `SortId`; null when there is none.
    SongLevelData* GetDiamondSong();

    /// A new row for a DIY song. It is not part of the table, and lasts for the launch.
    SongLevelData* CreatOneDIYData(const DIYData& diyData);
    /// The coin level, whose chart is drawn once a launch.
    SongLevelData* CoinLevelData();

    std::vector<SongLevelData*> HotSongList;
    /// The songs sold for diamonds that are not hot.
    std::vector<SongLevelData*> DiamondSongList;
    /// Every song, by `SortId`.
    std::vector<SongLevelData*> SongLevelDataSortList;
    /// The songs that the diamond-song popup offers.
    std::vector<SongLevelData*> PopSongsDiamondSongList;

private:
    void OnLoaded() override;

    SongLevelData* coinLevelData = nullptr;
};

}  // namespace fivelane
