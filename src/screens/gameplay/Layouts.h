#pragma once

// The pieces that the layout files of this folder hand each other.

#include "ui/kit/Kit.h"

namespace fivelane {

class GameplayWnd;

kit::Node PrepareLayout(GameplayWnd& board);
kit::Node GuideLayout(GameplayWnd& board);
kit::Node HudLayout(GameplayWnd& board);
/// A `CarSwitcher`.
kit::Node SwitcherLayout();
/// A `GameSetting`.
kit::Node TrayLayout();
/// A `CrownTrack`.
kit::Node CrownTrackLayout();

}  // namespace fivelane
