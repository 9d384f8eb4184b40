/*
 * Stores two player flags: one as 1 or 0, the other written before its listeners are told the new
 * value.
 */
#include "audio/diy/DIYSoundDataManager.h"

#include "core/save/Stored.h"

namespace fivelane {
namespace {

constexpr Stored<int> FirstPointFlag{"FirstPoint", 1};

}  // namespace

bool DIYSoundDataManager::FirstPoint() const { return FirstPointFlag.Get() > 0; }

void DIYSoundDataManager::SetFirstPoint(bool value) { FirstPointFlag.Set(value ? 1 : 0); }

void DIYSoundDataManager::SetCanPlayDIY(bool value) {
    Store::Write("CanPlayDIY", value);
    OnCanPlayDIYChange.Raise(value);
}

}  // namespace fivelane
