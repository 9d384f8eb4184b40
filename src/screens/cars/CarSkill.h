#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace fivelane {

class Text;
struct CarData;

/// Such as "Score +25%", in the current language. The car must have a skill.
std::string SkillText(const CarData& car);

/// A car's skill in a line. Its object is hidden for a car without one.
class CarSkillLine : public Component {
public:
    Ref<Text> line;

    void Show(const CarData& car);
};

}  // namespace fivelane
