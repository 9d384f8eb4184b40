#pragma once

#include "run/looks/ItemLook.h"
#include "run/road/RowPlacement.h"

namespace fivelane {

/// An item on the road. It follows the road's colour, sweeps if it is a moving wall, shows that it was taken,
/// and returns to the pool. Whatever it was waiting to do ends when it does.
class NoteItem : public Component {
public:
    /// Seconds after which an item that the car has passed leaves the road.
    static constexpr float LongestStay = 12;
    /// A box note is missed when the car leaves its child with this tag.
    static constexpr std::string_view MissTag = "checkMiss";

    /// `code` is that of its template.
    NoteItem(int code, ItemLook& look) : code(code), look(look) {}

    ItemLook& Look() const { return *look; }
    /// Sets it up as an item of the row at `rowTime`, in milliseconds.
    void Place(const Placement& placement, int rowTime);
    /// Whether its row's time has come.
    bool IsDue() const;
    /// Its row's time, in milliseconds.
    int RowTime() const { return startTime; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    Object& Body() const { return look->GetObject(); }
    Routine AutoRecycle() const;
    Routine Settle(Vec3 from, std::optional<float> dropsTo, WallSweep sweep);

    int code;
    Ref<ItemLook> look;
    Ref<Object> missMarker;  // a box note's
    int startTime = 0;
    bool OnTigger = false;  // it has been taken
};

}  // namespace fivelane
