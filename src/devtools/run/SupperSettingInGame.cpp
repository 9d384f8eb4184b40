/*
 * Lets values be typed into the steering and the car of the current run and shows those in force.
 * `RowsOf` gives each row a pointer into the live objects, and `EnsureButton` parses the field by
 * the type behind that pointer, writes it and refreshes the label. The end of an edit applies one
 * row, and enabling the panel applies them in order through `Init`. The timing offset is only
 * shown.
 */
#include "devtools/run/SupperSettingInGame.h"

#include <variant>

#include "core/save/DataManager.h"
#include "core/util/Strings.h"
#include "engine/canvas/Text.h"
#include "run/car/Car1.h"
#include "run/car/PlayerController.h"
#include "run/car/Steering.h"

namespace fivelane {
namespace {

/// Every count is of a shake's swings, and each swing is a tween.
constexpr int MostSwings = 100;

// Points straight into the run's objects, so a row is looked up for each use and not stored.
struct TuningRow {
    std::string_view name;
    std::variant<float*, int*, Vec3*> target;
};

// The order is that of the panel's rows. Names such as `DurTime` and `ShakeNum` stand for both the
// steering and the car, so a row is known by its index and not by its name.
std::array<TuningRow, SupperSettingInGame::RowCount> RowsOf(Steering& steering, Car1& car) {
    return {{
        {"RotateSpeed", &steering.rotateSpeed},
        {"FollowSpeed", &steering.followSpeed},
        {"BackRotationSpeed", &steering.backRotationSpeed},
        {"MaxCarHeadRotate", &steering.MaxCarHeadRotate},
        {"DurTime", &steering.DurTime},
        {"ShakeNum", &steering.ShakeNum},
        {"RecessionRange", &steering.RecessionRange},
        {"ShakeRotateSpeed", &steering.ShakeRoateSpeed},
        {"MaxTiltBoundary", &steering.MaxTiltBoundary},
        {"BackRotationSpeed", &steering.backRotationSpeed},
        {"ShakeDurTime", &car.ShakeDurTime},
        {"ShakePosition", &car.ShakePosition},
        {"ShakeRotation", &car.ShakeRotation},
        {"ShakePower", &car.Power},
        {"DurTime", &car.DurTime},
        {"ShakeNum", &car.ShakeNum},
        {"RecessionRange", &car.RecessionRange},
    }};
}

// Each answers false, and leaves its target, when a number cannot be used.

bool Write(std::string_view typed, float& target) {
    const auto number = ParseFloat(typed);
    target = number.value_or(target);
    return number.has_value();
}

bool Write(std::string_view typed, int& target) {
    const auto count = ParseInt(typed);
    // A count of 100 passes and 101 is refused.
    if (!count || *count > MostSwings) return false;
    target = *count;
    return true;
}

bool Write(std::string_view typed, Vec3& target) {
    const auto parts = Split(typed, ",");
    if (parts.size() != 3) {
        Log::Error("输入类型不正确");
        return true;  // the rows after it are still applied
    }
    // Read aside first, so that `1,2,x` leaves all three numbers of the target as they were.
    Vec3 read{};
    if (!Write(parts[0], read.x) || !Write(parts[1], read.y) || !Write(parts[2], read.z)) return false;
    target = read;
    return true;
}

std::string Shown(float value) { return NumberText(value); }
std::string Shown(int value) { return std::to_string(value); }
// The parentheses are for show: `0.5,0,1` is typed without them and appears as `(0.50, 0.00,
// 1.00)`.
std::string Shown(Vec3 value) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z); }

}  // namespace

void SupperSettingInGame::OnStart() {
    ShowChangeTime();
    for (const auto& button : {jianbtn, jiabtn})
        button->onClick.Subscribe(*this, &SupperSettingInGame::ShowChangeTime);
    for (int row = 0; row < RowCount; ++row)
        inputfields[row]->onEndEdit.Subscribe(*this, [this, row](const std::string&) { EnsureButton(row); });
}

void SupperSettingInGame::ShowChangeTime() {
    changeTimeText->SetText(std::to_string(DataManager::ChangeTime.Get()));
}

bool SupperSettingInGame::EnsureButton(int index) {
    const auto player = PlayerController::Instance();
    // Without a car there is nothing to point at, so this must come before `RowsOf`, which
    // dereferences both objects.
    if (!player || !player->CarScript || index < 0 || index >= RowCount) return false;
    const TuningRow row = RowsOf(*player->steering, *player->CarScript)[index];
    const std::string& typed = inputfields[index]->GetText();
    const auto apply = [&](auto* target) {
        // An empty field counts as usable and writes nothing, which is how `Init` fills the labels
        // when the panel opens.
        const bool usable = typed.empty() || Write(typed, *target);
        if (!usable) Log::Error("{} cannot be \"{}\"", row.name, typed);
        // Done after a failure too, so that the label shows the value still in force.
        texts[index]->SetText(fmt::format("{}:{}", row.name, Shown(*target)));
        return usable;
    };
    return std::visit(apply, row.target);
}

void SupperSettingInGame::Init() {
    // If row 3 fails, rows 0 to 2 are applied and emptied, row 3 keeps its text for correction,
    // and the rest are not reached.
    for (int row = 0; row < RowCount && EnsureButton(row); ++row) inputfields[row]->SetText("");
}

}  // namespace fivelane
