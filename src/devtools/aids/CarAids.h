#pragma once

// Small components for trying out cars and their sounds.

#include "engine/canvas/Controls.h"

namespace fivelane {

/// On a button with a child "Text": steps the run's hit sound through the effects "0" to "6".
class SwitchSoundEffect : public Component {
private:
    void OnStart() override;
    void Switch();

    int index = 0;
};

/// Shows the first six of `cars` in turn.
class switchCar : public Component {
public:
    std::vector<Ref<Object>> cars;
    Ref<Button> switchButton;

private:
    void OnStart() override;

    std::size_t currentCarId = 0;
};

/// Hides a car as it starts, when the GM panel says so.
class CarQulity : public Component {
public:
    explicit CarQulity(Ref<Object> car) : Car(car) {}

private:
    void OnStart() override;

    Ref<Object> Car;
};

/// Logs how far its object is from the car, in every frame.
class cameratest : public Component {
public:
    Ref<Object> car;

private:
    void OnFrame() override;
};

}  // namespace fivelane
