#pragma once

#include <vector>

#include "engine/canvas/InputField.h"

namespace fivelane {

/// The tuning panel: types values into the car's handling and shakes. They last until the run is unloaded.
/// It does nothing while there is no car on the road.
class SupperSettingInGame : public Component {
public:
    static constexpr int RowCount = 17;

    /// By row.
    std::vector<Ref<Text>> texts;
    std::vector<Ref<InputField>> inputfields;
    /// Both only show the timing offset again.
    Ref<Button> jianbtn, jiabtn;
    Ref<Text> changeTimeText;

    /// Writes what is typed in that row, if anything, and shows the value in force. False, with nothing
    /// changed, when a number cannot be used.
    bool EnsureButton(int index);
    /// Applies the rows and empties their fields, up to the first that fails.
    void Init();

private:
    void OnEnable() override { Init(); }
    void OnStart() override;
    void ShowChangeTime();
};

}  // namespace fivelane
