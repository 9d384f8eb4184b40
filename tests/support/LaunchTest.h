#pragma once

#include <gmock/gmock.h>

#include "engine/CurrentPlatform.h"
#include "engine/scene/Scenes.h"
#include "session/Session.h"
#include "session/TempFolder.h"

namespace fivelane {

/// A test inside a real, headless launch on a fresh data folder. Session gives it Step, Wait, WaitUntil, Tap
/// and the rest. A derived fixture sets `options` and `onLaunch` in its constructor; SetUp launches.
/// The test fails if it ends with other than `expectedFaults` faults.
class LaunchTest : public testing::Test, public Session {
protected:
    LaunchTest();
    ~LaunchTest() override;
    void SetUp() override { Launch(); }
    /// Quits while a derived fixture's members, which hooks may touch, are still alive.
    void TearDown() override { Quit(); }

    /// Quits and launches again on the same data folder.
    void Relaunch() { Launch(); }
    /// The same, with these settings (a JSON object) over the built-in ones from now on.
    void RelaunchWithSettings(std::string json);

    /// A new active object in the scene that is never unloaded.
    static Object& NewObject(std::string name = "Test") {
        return Scenes::Persistent().AddChild(std::move(name));
    }

    /// Draws things as they stand. With a name, also keeps the picture as build/shots/<name>.png to look at.
    static platform::Picture Screenshot(std::string_view name = "");

    /// Holds the data folder, "data", and the music folder, "music".
    TempFolder folder;
    int expectedFaults = 0;
};

}  // namespace fivelane
