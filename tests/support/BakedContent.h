#pragma once

#include "support/LaunchTest.h"

namespace fivelane {

/// Does what start-up does to make the shipped tables and the language table readable, without taking a
/// frame. Call it at the start of a launch, before any table is asked for. Songs, charts and covers can
/// then be had from `ResourceManager`. For the tests of `resources` and the layers above it.
void LoadBakedContent();

/// A launch test in which every launch begins with `LoadBakedContent`. A fixture that sets `onLaunch`
/// itself calls that function first instead.
class ContentTest : public LaunchTest {
protected:
    ContentTest() { onLaunch = LoadBakedContent; }
};

}  // namespace fivelane
