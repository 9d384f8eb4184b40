#include "run/RunTest.h"

#include <fmt/ranges.h>

#include "audio/playback/SoundManager.h"
#include "resources/ResourceManager.h"
#include "run/level/LevelScenes.h"
#include "run/road/SongTiming.h"

namespace fivelane {
namespace {

struct Status : GameStatus {
    explicit Status(Screens& screens) : screens(screens) {}
    WndName CurrentBoard() const override { return screens.board; }
    Screens& screens;
};

// Keeps the keys of forced toasts and drops the others, so a test that expects an unforced toast
// finds nothing here.
struct Toasts : Notices {
    explicit Toasts(Screens& screens) : screens(screens) {}
    void Toast(std::string_view key, float, bool force) override {
        if (force) screens.forcedToasts.emplace_back(key);
    }
    Screens& screens;
};

struct Hud : RunHud {
    explicit Hud(Screens& screens) : screens(screens) {}
    void SetCupTime(const std::string& times) override { screens.cupTime = times; }
    void ShowStartNum(int digit) override { screens.digits.push_back(digit); }
    void SetAddScoreText(int points) override { screens.points.push_back(points); }
    void ShowTips(TipsType type, int) override { screens.misses += type == TipsType::Miss; }
    void ShowFeverFlag(bool show) override { screens.fever = show; }
    void FlashShieldFrame() override { ++screens.shieldFlashes; }
    std::optional<Vec2> ShowTrophy(int index) override {
        screens.crowns.push_back(index);
        return Vec2{270, 920};
    }
    Screens& screens;
};

struct Boards : RunBoards {
    explicit Boards(Screens& screens) : screens(screens) {}
    // The assignment inside the call sets the current board and logs it in one go, so board is the
    // last entry of boardsShown once a board has been switched.
    void SwitchBoard(WndName board) override { screens.boardsShown.push_back(screens.board = board); }
    void CallGameOverPanel() override { SwitchBoard(WndName::gameOver); }
    void GrantFreeRevive() override { ++screens.freeRevives; }
    void QueueCoinPopup() override { ++screens.coinPopups; }
    Screens& screens;
};

}  // namespace

RunTest::RunTest() {
    onLaunch = [this] {
        screens = {};
        LoadBakedContent();
        RegisterRun();
        Game();
        GameStatus::Install<Status>(screens);
        Notices::Install<Toasts>(screens);
        RunHud::Install<Hud>(screens);
        RunBoards::Install<Boards>(screens);
        NewObject("Sound").Add<SoundManager>();
    };
}

// A row becomes ten tab-separated cells in the order of the header: time 500 with a note code 1 in
// the first lane gives 500, 1, 0, 0, 0, 0, 0, 0, 0, 1. The song's own table entry is changed and
// returned, not a copy.
SongLevelData& RunTest::Compose(const std::vector<Row>& rows, int length, std::string jumps,
                                std::string flights) {
    std::string chart = "titles\nStartTime\tLine1\tLine2\tLine3\tLine4\tLine5\tLeft\tRight\tDuring\tColor\n";
    for (const Row& row : rows) {
        chart += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", row.time, fmt::join(row.lanes, "\t"), row.left,
                             row.right, row.during, row.color);
    }
    SongLevelData& song = Song(OtherSong);
    song.Note += "+";  // a parsed chart stays cached under its name
    song.SongTime = static_cast<float>(length);
    song.JumpTime = std::move(jumps);
    song.JumpDuring = std::move(flights);
    // Registered after the name has grown, because the song looks its chart up under the new name.
    ResourceManager::Instance().AddText("Notes/" + song.Note, chart);
    return song;
}

void RunTest::Load(SongLevelData& song) {
    Game().EnterGame(&song, Event_Type::btn_main_play);
    ASSERT_TRUE(Reaches(WndName::gameplay));
}

void RunTest::Start() {
    Game().OnCountDown();
    Game().OnClickStartGameplay();
    ASSERT_TRUE(WaitUntil([] { return Game().IsPlaying; }));
}

void RunTest::LoadAndStart(SongLevelData& song) {
    Load(song);
    Start();
}

// The player's timer runs ahead of the song by LeadIn, hence the sum. The wait also ends when play
// stops or time runs out, and nothing reports which, so a caller that depends on the place must
// check it.
void RunTest::DriveTo(double songTime) {
    WaitUntil([&] { return !Game().IsPlaying || Player().timer >= songTime + LeadIn; }, songTime + 10);
}

// Any board other than gameplay ends the drive, a lost run's as well as a won one's; the caller
// checks which it was.
void RunTest::Play(Pilot::Aim aim) {
    EXPECT_TRUE(Pilot(*this, aim).DriveUntil([&] { return screens.board != WndName::gameplay; }, 300));
}

bool RunTest::Reaches(WndName board, double seconds) {
    return WaitUntil([&] { return screens.board == board; }, seconds);
}

void RunTest::Resume() {
    Wait(3);
    Player().ContinueGame();
    Game().SetPause(false);
}

// The list is a local copy, so filtering it leaves the pool's children alone.
std::vector<Object*> RunTest::OnRoad(std::string_view name) {
    std::vector<Object*> items = Scenes::FindTagged("ObjPool")->Children();
    std::erase_if(items, [&](const Object* item) { return item->name != name; });
    return items;
}

}  // namespace fivelane
