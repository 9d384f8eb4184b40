#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "app/Game.h"
#include "app/StartupRules.h"
#include "core/save/DataManager.h"
#include "core/tables/ChannelData.h"
#include "drive/Driver.h"
#include "platform/Assets.h"

namespace fivelane {

/// The whole game under the driver, for a player who has been through the first song today, in the default
/// channel. A test sets `game.options` and then launches. A command that fails, and any fault, throws.
class GameTest : public testing::Test {
protected:
    GameTest() {
        game.shots = platform::AssetFolder().parent_path() / "shots";
        game.channel = ChannelDataManager::KeyOf("Default");
        game.onLaunch = [this] {
            if (DataManager::IsFirstPlayInst.Get() == 0) KeepDates(false);
            DataManager::IsFirstPlayInst.Set(1);
            game.PlaceNewPlayer();
            StartGame();
        };
    }

    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) {
            try {
                game.Do(line);
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("{}: {}", line, error.what()));
            }
        }
    }

    /// One command a line.
    void PlayScript(std::string_view script) {
        for (const drive::Script::Line& line : drive::Script(script).lines) Play({line.text});
    }

    std::ostringstream output;
    drive::Driver game{output};
};

}  // namespace fivelane
