#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace fivelane {

/// Logs how long 500 frames take when each spawns an object, with the run's pool or without. Add it to a
/// loaded level; it starts with the pooled measurement.
class GameManager_GiveUp : public Component {
public:
    /// Names one of the pool's templates.
    explicit GameManager_GiveUp(std::string testObject) : testObject(std::move(testObject)) {}

    void TestOfOP();
    void TestOfNotOP();

private:
    void OnStart() override { TestOfOP(); }
    Routine Measure(void (GameManager_GiveUp::*spawn)(), std::string_view caption);
    void CreateOfOP();
    void CreateOfNotOP();

    std::string testObject;
};

}  // namespace fivelane
