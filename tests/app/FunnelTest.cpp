// What the analytics services hear of a player's way through the game.

#include <nlohmann/json.hpp>

#include "GameTest.h"
#include "platform/Files.h"

namespace fivelane {
namespace {

// Plays a scripted session and then looks for the expected events in the journal of each service.
class Funnel : public GameTest {
protected:
    Funnel() {
        game.onLaunch = [this] {
            game.PlaceNewPlayer();
            StartGame();
        };
    }

    /// Each step is an event's name and some of its properties, as in "page_show page=main". They must
    /// be in the service's journal in this order, and other events may come between them.
    void ExpectInOrder(const std::string& service, std::initializer_list<std::string> steps) const {
        // A missing journal reads as empty, so the first step is reported as lacking.
        std::istringstream journal(
            platform::ReadFile(game.options.data / "events" / (service + ".jsonl")).value_or(""));
        for (const std::string& step : steps) {
            std::string line;
            // The stream is never rewound: a matching line is used up and the next step is sought
            // after it, so one event cannot serve two steps.
            while (std::getline(journal, line) && !Matches(nlohmann::json::parse(line), step)) {
            }
            // The stream turns false only when a read found no further line. The assertion leaves
            // just this function, so the test goes on to the next service.
            ASSERT_TRUE(journal) << service << " lacks " << step;
        }
    }

private:
    // The event is a copy because looking up an absent key with [] inserts a null, which then
    // compares as the text null and fails to match an ordinary value.
    static bool Matches(nlohmann::json event, const std::string& step) {
        drive::Words words(step);
        if (event["event"] != words.Next()) return false;
        while (!words.AtEnd()) {
            const std::string property = words.Next();
            const std::size_t equals = property.find('=');
            const nlohmann::json& value = event["properties"][property.substr(0, equals)];
            // Strings are compared without their JSON quotes and other values as JSON text, so
            // is_first=true fits a boolean as well as the string, while user_new=True can only fit
            // a string.
            if ((value.is_string() ? value.get<std::string>() : value.dump()) != property.substr(equals + 1))
                return false;
        }
        return true;
    }
};

TEST_F(Funnel, FromTheFirstLaunchThroughTwoSongsAndBackAgain) {
    game.Launch();
    PlayScript(R"(
        start
        play
        tap homeBtn
        song 1002
        start
        crash
        tap ReviveBtn
        until board gameplay
        tap PauseBtn
        tap returnButton
        relaunch
        until controls mBtnEnter
    )");
    // The journals are read once the game has quit, when the session can add nothing more to them.
    game.Quit();

    // The two gt_open steps tell the launches apart: u=0 for the new player and u=1 after the
    // relaunch. The second song is left from the pause window, so its settlement is matched by
    // song alone, without the percent and stars asked of the first.
    ExpectInOrder(
        "app",
        {"gt_open user_new=True u=0", "PLAY sid=1001 type=btn_main_play",
         "show_PrepareWnd user_new=True song_id=1001", "show_newuser", "gt_button_newuserok",
         "btn_gameready_taptoplay play_type=normal song_id=1001 stars=0",
         "show_SettlementWnd song_id=1001 percent=100% stars=3", "click_SettlementWnd_home songid=1001",
         "show_main", "gt_button_play btn_position=level_song_1002 btn_position_type=song",
         "show_ReviveWnd song_id=1002", "btn_revive_adrevive play_type=normal song_id=1002",
         "adv_show_success ad_position=gameRevive ad_position_type=revive_1002", "gt_revive song_id=1002",
         "show_PauseWnd song_id=1002", "show_SettlementWnd song_id=1002", "gt_open user_new=False u=1",
         "show_SongListWnd"});
    // The same session is checked again from the top of another journal, which has its own names
    // and values, such as process=100 where the other has percent=100%. A button_id of 000 can
    // only match a string, since a JSON number has no leading zeros.
    ExpectInOrder(
        "product",
        {"device_active", "game_start is_first=true", "enter_game_success page=ingame",
         "page_show page=prepare song_id=1001", "button_click button_id=501 page=newplayer",
         "game_play character_id=3001 song_id=1001", "page_show page=ingame song_id=1001",
         "game_finish song_id=1001 process=100 star=3", "button_click button_id=101 page=result",
         "page_show page=main", "button_click button_id=000 page=main song_id=1002",
         "page_show page=revive song_id=1002", "ads_request page=revive event_situation=4 ads_type=2",
         "click_revive_success song_id=1002", "button_click button_id=106 page=pause song_id=1002",
         "game_finish song_id=1002", "game_start is_first=false"});
}

}  // namespace
}  // namespace fivelane
