/*
 * Keeps a run's counters, which its methods change in place. The combo feeds each note's bonus, a
 * broken combo can drain the gauge, and a score skill stored by SetCarProperty counts once
 * CalcFreshFinalyScore multiplies the score.
 */
#include "run/car/Tally.h"

#include <utility>

#include "core/tables/CarData.h"
#include "core/util/ItemConstData.h"

namespace fivelane {

using namespace ItemConstData;

int Tally::Score(int points, bool note) {
    if (note) {
        // The bonus is 2 points a combo step, up to a cap: a combo of 3 below the cap turns 10
        // points into 16.
        points += 2 * std::min(currentCombe, maxCombeCount - 1);
        ++getNodeCount;
    }
    score += points;
    return points;
}

void Tally::Combe() { maxCombe = std::max(maxCombe, ++currentCombe); }

void Tally::BreakCombo() {
    // A gauge that holds less than FeverMissNum keeps what it has, so the drain cannot push it
    // below 0.
    if (!isFever && currentFeverNum >= FeverMissNum) currentFeverNum -= FeverMissNum;
    currentCombe = 0;
}

bool Tally::FillFever() {
    if (isFever) return false;
    currentFeverNum += FeverPerfectNum;
    return currentFeverNum >= FeverTriggerNum;
}

void Tally::SetCarProperty(const CarData& car) {
    if (std::exchange(hasSkill, true)) return;
    if (car.SkillType == CarData::ScoreSkill) CarPropertyScoreUp += car.SkillNum;
    if (car.SkillType == CarData::CoinSkill) CarPropertyCoinUp += car.SkillNum;
    if (car.SkillType == CarData::ShieldSkill) ShieldNumber += static_cast<int>(car.SkillNum);
}

void Tally::CalcFreshFinalyScore() {
    score = static_cast<int>(std::floor((1 + CarPropertyScoreUp) * static_cast<float>(score)));
}

}  // namespace fivelane
