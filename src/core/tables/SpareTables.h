/*
 * Declares the records of several small tables and the managers that load them on construction. A
 * record lists its columns and gives its key, and those that also name their table share one
 * manager template. A region's songs have a manager of their own, since they are looked up by text
 * and not by number.
 */
#pragma once

// Tables that the game does not ship or read, but could be given by an update.

#include "core/tables/TableManager.h"
#include "engine/Time.h"

namespace fivelane {

struct ActorData {
    static constexpr char Table[] = "ActorData";

    int Id = 0;
    std::string Name, Model;

    static Columns<ActorData> TableColumns();
    int Key() const { return Id; }
};

struct GiftData {
    static constexpr char Table[] = "GiftData";

    int Id = 0, Type = 0, WeaponId = 0, Num = 0, IsLimit = 0, TargetCount = 0, IsDailyRefresh = 0,
        ImgSize = 0;

    static Columns<GiftData> TableColumns();
    int Key() const { return Id; }

    /// The earliest date until it is set.
    LocalTime ReceivedTime() const;
    // Const because the row itself does not change: the time goes to the store under Id, and a row
    // read later with the same Id finds it again.
    void SetReceivedTime(LocalTime time) const;
    int IsReceived() const;
    void SetIsReceived(int received) const;
};

struct SceneData {
    static constexpr char Table[] = "SceneData";

    int Id = 0;
    std::string Name, ObstacleNames;
    int MinFireworkTime = 0, MaxFireworkTime = 0, RoadWidth = 0, PerfectAreaX = 0, PerfectAreaRate = 0,
        PerfectAreaRateView = 0, FrontDistance = 0, BehindDistance = 0, SceneDelay = 0;

    static Columns<SceneData> TableColumns();
    int Key() const { return Id; }

    std::vector<std::string> Obstacles() const { return TableUtil::StringArray(ObstacleNames); }
};

struct TaskData {
    static constexpr char Table[] = "TaskData";

    int Id = 0;
    std::string Name, Info;
    int Type = 0, TargetCount = 0, RewardType = 0, RewardNum = 0;

    static Columns<TaskData> TableColumns();
    int Key() const { return Id; }
};

struct MileTimes {
    static constexpr char Table[] = "Tables/MileTimes";

    int LevelMile = 0, LevelMileNum = 0;

    static Columns<MileTimes> TableColumns();
    // GetItem finds the last of several rows with the same LevelMile, and does not find a row
    // whose LevelMile is 0.
    int Key() const { return LevelMile; }
};

/// A region's featured songs.
struct SongConfig {
    std::string Region, DailyList, HotList;

    static Columns<SongConfig> TableColumns();
    // The key 0 keeps these rows out of the index by number; SongConfigManager searches by Region
    // instead.
    int Key() const { return 0; }

    std::vector<int> GetHotList() const { return TableUtil::IntArray(HotList); }
    std::vector<int> GetDailyList() const { return TableUtil::IntArray(DailyList); }
    /// 0 for a day outside the list.
    int GetDailySong(int day) const;
};

/// The manager of a table that needs nothing but its name.
template <class T>
class PlainTableManager final : public TableManager<T, PlainTableManager<T>> {
public:
    // The explicit this is needed because the base depends on T, so a bare Reload would not be
    // looked up there.
    PlainTableManager() { this->Reload(); }
    // The name is used whole, with no "Tables/" put in front, so a record whose table lies there
    // has to write that out, as MileTimes does.
    std::string TableName() const override { return T::Table; }
};

using ActorDataManager = PlainTableManager<ActorData>;
using GiftDataManager = PlainTableManager<GiftData>;
using SceneDataManager = PlainTableManager<SceneData>;
using TaskDataManager = PlainTableManager<TaskData>;
using MileTimesManager = PlainTableManager<MileTimes>;

class SongConfigManager final : public TableManager<SongConfig, SongConfigManager> {
public:
    SongConfigManager() { Reload(); }
    std::string TableName() const override { return "Tables/SongConfig"; }

    /// The region's last row, else the table's first.
    SongConfig* GetItem(std::string_view region) const;
};

}  // namespace fivelane
