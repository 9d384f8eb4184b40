// The countdown that ends a pause, with the game's own boards.

#include "GameTest.h"
#include "core/framework/Seams.h"
#include "core/tables/SongData.h"
#include "engine/scene/Scenes.h"
#include "resources/ResourceManager.h"
#include "run/car/PlayerController.h"
#include "run/level/DataManager1.h"
#include "run/road/SongTiming.h"

namespace fivelane {
namespace {

// One object's name and stance, kept by value so that a later frame can be compared with the
// moment of the pause.
struct Place {
    std::string name;
    Vec3 position;
    Quat rotation;
    /// To within what rounding gives, where nothing moves.
    bool operator==(const Place& other) const {
        // A quaternion and its negative describe the same rotation, so the sign of the dot product
        // is dropped: both 1 and -1 count as equal.
        return name == other.name && glm::distance(position, other.position) < 1e-5f &&
               std::abs(glm::dot(rotation, other.rotation)) > 1 - 1e-6f;
    }
};

// GoogleTest finds this by its name and argument type, and uses it to print both places when a
// comparison fails.
void PrintTo(const Place& place, std::ostream* out) {
    const Vec3 p = place.position;
    const Quat q = place.rotation;
    *out << fmt::format("{} at ({}, {}, {}) turned ({}, {}, {}, {})", place.name, p.x, p.y, p.z, q.w, q.x,
                        q.y, q.z);
}

/// Where everything of the car and the road stands.
std::vector<Place> Places() {
    std::vector<Place> places;
    // A lambda cannot name itself, so it is passed in as its own argument. Parents come before
    // their children, which keeps the order the same from frame to frame while the tree is
    // unchanged.
    const auto add = [&](const auto& self, const Object& object) -> void {
        places.push_back({object.name, object.transform.Position(), object.transform.Rotation()});
        for (const Object* child : object.Children()) self(self, *child);
    };
    add(add, PlayerController::Instance()->GetObject());
    add(add, *Scenes::FindTagged("ObjPool"));
    return places;
}

class ResumeCountdown : public GameTest {};

TEST_F(ResumeCountdown, HoldsEverythingOfTheRunWhereItWasUntilTheCarMovesOn) {
    game.Launch();
    game.Do("until board level");
    // A hop that is in the air, and a wall that sweeps across three lanes and back, when the player pauses.
    SongLevelData& song = *SongDataManager::Instance().GetItem(1002);
    // The altered name makes the song read the notes added below instead of its own.
    song.Note += "+";
    song.SongTime = 8000;
    song.JumpTime = song.JumpDuring = "0";
    ResourceManager::Instance().AddText("Notes/" + song.Note,
                                        "titles\nStartTime\tLine1\tLine2\tLine3\tLine4\tLine5\tDuring\n"
                                        "2000\t0\t0\t1301\t0\t0\t1000\n"
                                        "2600\t1205\t0\t0\t0\t0\t0\n"
                                        "5000\t0\t0\t1101\t0\t0\t0\n");
    for (const char* line : {"song 1002", "start"}) game.Do(line);
    const PlayerController& player = *PlayerController::Instance();
    ASSERT_TRUE(game.WaitUntil([&] { return player.timer >= TimerAt(2.3); }));
    // Without a car in the air, a countdown that let the hop go on would pass unnoticed.
    ASSERT_GT(player.car->transform.LocalPosition().y, 0.3f);

    game.Do("tap PauseBtn");
    const auto paused = Places();
    // Copied, because player refers to the live object and its timer moves on later.
    const double timer = player.timer;
    game.Do("tap ResumeBtn");
    int frames = 0;
    while (GameStatus::Instance().CurrentBoard() != WndName::gameplay) {
        // Ends the test after 240 frames should the board never return; at 60 frames a second the
        // countdown must take between 2.9 and 4 seconds.
        ASSERT_LT(++frames, 4 * 60);
        const auto now = Places();
        // Checked first, since the loop below pairs the two lists by index.
        ASSERT_EQ(now.size(), paused.size());
        for (std::size_t i = 0; i < now.size(); ++i)
            ASSERT_EQ(now[i], paused[i])
                << now[i].name << " moved after " << frames << " frames of the countdown";
        game.Step();
    }
    EXPECT_GT(frames, 2.9 * 60);
    // Compared exactly: the timer must not have advanced at all, whereas places are allowed
    // rounding.
    EXPECT_EQ(player.timer, timer);
    EXPECT_NEAR(DataManager1::Instance()->soundAudioSource->Time(), MusicTimeAt(timer, player.changeTime),
                1e-4)
        << "the song goes on from where the run stopped";

    game.Do("wait 1");
    // The margin of 0.02 is a little more than one frame of 1/60, about 0.0167.
    EXPECT_NEAR(player.timer, timer + 1, 0.02);
    EXPECT_EQ(player.car->transform.LocalPosition().y, 0) << "the hop has landed";
    game.Do("expect board gameplay");
}

}  // namespace
}  // namespace fivelane
