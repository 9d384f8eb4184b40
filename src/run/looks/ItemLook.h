#pragma once

// What the items on the road look like. No rule lives here.
//
// An item is built on its body, which the spawner places: +z is the way the car drives, so the player sees
// an item from -z. Sizes are road units: a lane is 0.325 wide, the road 1.84, the car 0.42 by 0.86.
//
//   item                             spans       body above the road
//   notes 1101 1102 1103             one lane    0.14, after dropping in from 0.64; 0.6 on a raised row
//   walls 1201 1202 1203             one lane    0.15, after dropping in
//   jump pad 1301, trophy 1501       one lane    0
//   gold pack 1502, coin 1503        one lane    0.1
//   doors 1701 1702                  the road    0.53
//   doors 1703 1704 1707 1708        two lanes   0.12
//   drifts 2601 2602                 one lane    0
//   note 5001                        one lane    0.05
//   note 5002                        the road    0.25
//   marker 5003, jump pad 5005       the road    0
//   crash block 5004                 two lanes   0
//   "Flag", the finish               the road    0
//   "PlayBGSound", the song's start  the road    0.05
//   "shan04", "Circle"               scenery     0; a mountain 9 to 12 aside, and a ring around the road
//
// Doors 1705 (×) and 1706 (÷) are shown by 1703 and 1704, and every moving wall by 1202.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace fivelane {

class MeshRenderer;
class ParticleSystem;
class WorldText;

/// Sits on an item's body. An item ignores the calls that mean nothing to it.
class ItemLook : public Component {
public:
    /// Back to how it first looked; called whenever the item leaves the pool.
    void Reset();
    /// The road's colour number, from 1.
    void ShowRoadColor(int color);

    /// Of a mileage door, such as "+50".
    void SetLabel(const std::string& text);
    /// Of a car door: a car-table `Model`, or empty for no picture.
    void ShowCarChoice(const std::string& model);
    /// Of a colour door: 1 to 7.
    void ShowColorChoice(int color);
    /// Of a box note: the side of the road it stands on.
    void ShowBoxSide(bool right);

    /// Items 1102, 1103 and 5002 stay for 1.5 s once taken, and break or burst. `aniName` is the box's
    /// animation: "Box01", or "Box03" under the close camera.
    void PlayTaken(std::string_view aniName);

    // The parts that those calls reach; an item fills in the ones it has.
    std::vector<Ref<MeshRenderer>> roadColored;
    Ref<WorldText> label;
    Ref<MeshRenderer> picture, swatch;
    Ref<Object> whole;  ///< what is hidden once the item is taken
    Ref<ParticleSystem> burst;
};

/// `name` is one of those above.
ItemLook& BuildItemLook(Object& body, std::string_view name);

}  // namespace fivelane
