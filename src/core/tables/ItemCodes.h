#pragma once

// The codes that a chart's lane cells hold. A code's decimal text also names its template in the item pool.

#include <string>

namespace fivelane::item {

inline constexpr int Nothing = 0;

inline constexpr int Note = 1101;
inline constexpr int BoxNote = 1102;
inline constexpr int MoneyNote = 1103;

inline constexpr int Wall = 1201;
inline constexpr int MovingWall = 1202;  ///< 1204 to 1209 are the same wall with other sweeps
inline constexpr int MoneyWall = 1203;
inline constexpr int LastMovingWall = 1209;

inline constexpr int JumpPad = 1301;

inline constexpr int Trophy = 1501;
inline constexpr int GoldPack = 1502;
inline constexpr int Coin = 1503;

inline constexpr int Jump = 1601;  ///< fills a row of a generated chart, where no door or trophy may go

inline constexpr int CarDoor = 1701;    ///< spans the road, from the middle lane
inline constexpr int ColorDoor = 1702;  ///< spans the road, from the middle lane
inline constexpr int PlusDoor = 1703;   ///< this and the doors below span their lane and the next
inline constexpr int MinusDoor = 1704;
inline constexpr int TimesDoor = 1705;
inline constexpr int DivideDoor = 1706;
inline constexpr int CarDoorOfPair = 1707;
inline constexpr int ColorDoorOfPair = 1708;

inline constexpr int DriftLeft = 2601;
inline constexpr int DriftRight = 2602;

inline constexpr int EffectNote = 5001;
inline constexpr int StreakNote = 5002;
inline constexpr int EffectMarker = 5003;
inline constexpr int CrashBlock = 5004;
inline constexpr int WideJumpPad = 5005;

/// Every code with "120" in its digits is a wall.
inline bool IsWall(int code) { return std::to_string(code).find("120") != std::string::npos; }
/// What crashes a car without a shield.
inline bool IsObstacle(int code) { return code == CrashBlock || IsWall(code); }
constexpr bool IsMovingWall(int code) {
    return code >= MovingWall && code <= LastMovingWall && code != MoneyWall;
}
/// What raises the combo and fills the fever gauge.
constexpr bool IsNote(int code) {
    return code == Note || code == BoxNote || code == MoneyNote || code == EffectNote || code == StreakNote;
}
constexpr bool IsJumpPad(int code) { return code == JumpPad || code == WideJumpPad; }
constexpr bool IsDrift(int code) { return code == DriftLeft || code == DriftRight; }
constexpr bool IsRoadWideDoor(int code) { return code == CarDoor || code == ColorDoor; }
constexpr bool IsMileageDoor(int code) { return code >= PlusDoor && code <= DivideDoor; }
constexpr bool IsTwoLaneDoor(int code) { return code >= PlusDoor && code <= ColorDoorOfPair; }
constexpr bool IsDoor(int code) { return IsRoadWideDoor(code) || IsTwoLaneDoor(code); }

/// The codes that have a template of their own.
inline constexpr int WithTemplate[] = {
    Note,      BoxNote,    MoneyNote,  Wall,       MovingWall,   MoneyWall,  JumpPad,       Trophy,
    GoldPack,  Coin,       CarDoor,    ColorDoor,  PlusDoor,     MinusDoor,  CarDoorOfPair, ColorDoorOfPair,
    DriftLeft, DriftRight, EffectNote, StreakNote, EffectMarker, CrashBlock, WideJumpPad};

/// The code whose template shows `code`.
constexpr int ShownAs(int code, bool moneyChannel) {
    if (IsMovingWall(code)) return MovingWall;
    if (code == TimesDoor) return PlusDoor;
    if (code == DivideDoor) return MinusDoor;
    if (moneyChannel && code == Note) return MoneyNote;
    if (moneyChannel && code == Wall) return MoneyWall;
    return code;
}

}  // namespace fivelane::item
