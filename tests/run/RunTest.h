#pragma once

#include "core/tables/SongData.h"
#include "pilot/Pilot.h"
#include "run/Seams.h"
#include "run/car/PlayerController.h"
#include "run/level/GameManager.h"
#include "support/BakedContent.h"

namespace fivelane {

/// What a run has asked of the boards.
struct Screens {
    WndName board = WndName::level;
    std::vector<WndName> boardsShown;
    std::vector<std::string> forcedToasts;
    std::vector<int> digits, points, crowns;
    std::string cupTime;
    int misses = 0, shieldFlashes = 0, freeRevives = 0, coinPopups = 0;
    bool fever = false;
};

/// Runs on the shipped tables, with boards that only take notes.
class RunTest : public LaunchTest {
protected:
    static constexpr int FirstSong = 1001, OtherSong = 1002;

    struct Row {
        int time = 0;
        std::array<int, 5> lanes{};
        int left = 0, right = 0, during = 0, color = 1;
    };

    RunTest();

    /// Gives `OtherSong` that chart, and those milliseconds of length, jumps and flights.
    static SongLevelData& Compose(const std::vector<Row>& rows, int length, std::string jumps = "0",
                                  std::string flights = "0");
    static SongLevelData& Song(int id) { return *SongDataManager::Instance().GetItem(id); }

    /// Up to the prepare screen.
    void Load(SongLevelData& song);
    /// From there until the car drives.
    void Start();
    void LoadAndStart(SongLevelData& song);
    /// Lets the car drive on as it is, up to that many seconds of song.
    void DriveTo(double songTime);
    /// With the pilot, until the board changes.
    void Play(Pilot::Aim aim = Pilot::Aim::Win);
    bool Reaches(WndName board, double seconds = 10);
    /// What the continue board does after a pause.
    void Resume();

    static GameManager& Game() { return GameManager::Instance(); }
    static PlayerController& Player() { return *PlayerController::Instance(); }
    static void PutCarAt(float x) { Player().car->transform.SetLocalPosition({x, 0, 0}); }
    /// The items on the road that have that template.
    static std::vector<Object*> OnRoad(std::string_view name);

    Screens screens;
};

}  // namespace fivelane
