/*
 * Words a car's skill and puts it into a text line, or hides that line; the key found for the
 * skill's type decides both the name and whether there is a skill to show.
 */
#include "screens/cars/CarSkill.h"

#include "core/tables/CarData.h"
#include "core/util/GlobalFunc.h"
#include "engine/canvas/Text.h"
#include "ui/localization/LanguageManager.h"

namespace fivelane {

std::string SkillText(const CarData& car) {
    std::string name = LanguageManager::GetString(GlobalFunc::GetCarPropertyKey(car.SkillType));
    switch (car.SkillType) {
        case CarData::ShieldSkill: return fmt::format("{} +{:g}", name, car.SkillNum);
        case CarData::CoinSkill:
        // The number is a share here: 0.25 is shown as +25%, while a shield's 2 stays +2.
        case CarData::ScoreSkill: return fmt::format("{} +{:g}%", name, car.SkillNum * 100);
        default: return name;
    }
}

void CarSkillLine::Show(const CarData& car) {
    const bool skilled = !GlobalFunc::GetCarPropertyKey(car.SkillType).empty();
    GetObject().SetActive(skilled);
    if (skilled) line->SetText(SkillText(car));
}

}  // namespace fivelane
