#pragma once

// Finding the player's own songs. Both calls return at once; the searching panel shows until the answer
// comes.

namespace fivelane::GlobalFunc {

/// On Android, asks for the storage permission and scans with it. On iOS, opens the system's music picker.
void GetPerMissionScanning();

/// Lists the device's audio files in `DIYSoundDataManager::sourceDict` and opens the picker board.
void ScanningSongs();

}  // namespace fivelane::GlobalFunc
