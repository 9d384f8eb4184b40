#pragma once

// The player's timing offset, in seconds. The calibration panels edit it in hundredths.

#include <string>

namespace fivelane::TimingOffset {

/// The slider's range.
inline constexpr float Least = -0.4f, Greatest = 0.6f;

/// Cut to hundredths, towards zero.
float Rounded(float seconds);
/// Rounded, with its sign: "+0.25s".
std::string Text(float seconds);

/// `DataManager::ChangeTime`, which is in milliseconds.
float Saved();
void Save(float seconds);

}  // namespace fivelane::TimingOffset
