#pragma once

// The rules of a run's mileage and of what the doors offer.

#include <span>
#include <string>
#include <vector>

namespace fivelane {

inline constexpr float StartMileage = 100;
/// Car colours are numbered from 1 to this.
inline constexpr int CarColorCount = 7;

enum class MileOperation { Add, Subtract, Multiply, Divide };

/// What a mileage door's code does.
MileOperation OperationOfDoor(int code);

/// Never below 0, and always finite: dividing by 0 changes nothing.
float ChangedMileage(float mileage, MileOperation operation, int amount);

/// The label above the car: 100, 112.5, 1.3k.
std::string MileageText(float mileage);

/// The label of a mileage door: +50, ÷2, ×1.5k.
std::string DoorText(MileOperation operation, int amount, bool moneyChannel);

/// How many of the end road's thresholds `mileage` reaches, counted from the first until one is missed.
int ThresholdsReached(float mileage, std::span<const int> thresholds);

/// The special cars, which no door offers.
constexpr bool IsSpecialCar(int carId) { return carId >= 3007 && carId <= 3009; }

/// The scale at which a car's model stands on the road.
constexpr float CarScaleOf(int carId) { return carId == 3007 || carId == 3008 ? 0.17f : 0.2f; }

/// What the choice of a colour door's colour depends on.
struct DoorColorState {
    int colorCount = 0;  ///< of the car
    int wornColor = 0;   ///< the number of the colour the car wears; 0 for one not in its list
    std::span<const int> handedOut;
};

/// The colour numbers, all equally likely, that the next colour door may offer. A door offers only the
/// car's own colours and never the one worn, so that passing it always changes something. Never empty: when
/// the rules leave none, any other of the car's colours will do, and a car of one colour, such as a special
/// car, is offered that one, which changes nothing.
std::vector<int> DoorColorCandidates(const DoorColorState& state);

}  // namespace fivelane
