#pragma once

namespace fivelane {

struct CarData;

/// A run's score, combo, fever gauge and shields.
struct Tally {
    int score = 0;
    int currentCombe = 0;
    int maxCombe = 0;
    int getNodeCount = 0;      ///< notes taken
    int Item1101AllCount = 0;  ///< the chart's note rows
    int GoldNumber = 0;        ///< coins picked up
    int ShieldNumber = 0;

    int currentFeverNum = 0;  ///< the gauge, 0 to 100
    bool isFever = false;
    float FerverTime = 0;  ///< seconds since fever started

    /// The car's skills, as fractions on top.
    float CarPropertyScoreUp = 0;
    float CarPropertyCoinUp = 0;

    /// Adds `points`, and for a note the bonus of the combo so far. Gives what was added.
    int Score(int points, bool note);
    void Combe();
    /// Ends the combo and, outside fever, drains the gauge a little.
    void BreakCombo();
    /// Fills the gauge for a note, outside fever. True when fever is due.
    bool FillFever();

    /// Adds the car's skill. Only the first call of a run does anything.
    void SetCarProperty(const CarData& car);
    /// Applies the score skill. Once a run.
    void CalcFreshFinalyScore();

    bool TookEveryNote() const { return getNodeCount == Item1101AllCount; }

private:
    bool hasSkill = false;
};

}  // namespace fivelane
