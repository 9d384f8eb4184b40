/*
 * Turns a score's settings into the brief that the chart is designed from. The difficulty picks a
 * row of preset demands, of which the score may override only the pace, and the feature and wall
 * words are looked up in the tables here.
 */
#include "bake/chart/Brief.h"

namespace fivelane::bake {
namespace {

constexpr Choice<Demands> Difficulties[] = {{"1", {2.3, 230, 820, 230, 2, 480, 16000, 3400, 2}},
                                            {"2", {3.8, 165, 650, 165, 2, 420, 9000, 1500, 2}},
                                            {"3", {5.2, 95, 460, 130, 3, 330, 6000, 700, 1}}};

// A drift is always listed as the left one; LayRows picks the direction from the lane of the next
// stop.
constexpr Choice<Item> Features[] = {{"hop", Item::HopPad},           {"ramp", Item::Ramp},
                                     {"drift", Item::DriftLeft},      {"flash", Item::Flash},
                                     {"car-door", Item::CarDoor},     {"car-choice", Item::CarChoice},
                                     {"color-door", Item::ColorDoor}, {"color-choice", Item::ColorChoice}};

constexpr Choice<Item> Walls[] = {
    {"barriers", Item::Barrier}, {"blocks", Item::Block}, {"sweepers", Item::ShortSweeper}};

}  // namespace

Brief ReadBrief(const Sheet& score) {
    Brief brief{.difficulty = int(score.Number("difficulty")),
                .demands = Choose(score.Text("difficulty"), Difficulties)};
    brief.demands.pace = score.Number("pace", brief.demands.pace);
    for (const std::string& word : score.Words("features")) {
        if (word == "boxes") {
            brief.boxes = true;
        } else {
            // A repeated word is kept, so its item is placed once for each mention.
            brief.features.push_back(Choose(word, Features));
        }
    }
    for (const std::string& word : score.Words("walls")) brief.walls.push_back(Choose(word, Walls));
    return brief;
}

}  // namespace fivelane::bake
