#pragma once

// The layouts of the settings board and of the boards that open from it.

namespace fivelane {

/// Adds them all to the UI root, with the slider panel on the calibration board.
void AddSettingsBoards();

enum class CalibrationStyle { Slider, Steps };

// The parts of `AddSettingsBoards` that have files of their own.
void AddCalibrationBoard(CalibrationStyle style);
void AddAboutBoards();

}  // namespace fivelane
