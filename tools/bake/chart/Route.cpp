#include "bake/chart/Route.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace fivelane::bake {
namespace {

constexpr size_t MostJumps = 3;
constexpr int LongestFlight = 1750;
constexpr int ShortestFlight = 800;
constexpr int LandingRoom = 240;  ///< From touching down to the drop's first beat.
constexpr int TakeOffRoom = 150;
constexpr int FirstRowTime = 1500;

/// The run places whatever comes first after 54.5 s as a visible item, and a drift has no look.
constexpr int NoDriftFrom = 54000;
constexpr int NoDriftTo = 58000;

/// The mileage doors of every song, each at its share of the song's length.
constexpr std::pair<Item, double> MileageDoors[] = {{Item::AddDoor, 0.13},
                                                    {Item::MultiplyDoor, 0.26},
                                                    {Item::AddDoor, 0.52},
                                                    {Item::MultiplyDoor, 0.63},
                                                    {Item::AddDoor, 0.88}};

/// An open interval in milliseconds.
struct Window {
    int from;
    int to;

    bool Holds(int time) const { return time > from && time < to; }
    bool Meets(Window other) const { return from < other.to && other.from < to; }
};

/// 4 on the bar line, down to 0 for sixteenths and triplets.
int MetricalWeight(double beat) {
    int weight = 0;
    for (double grid : {0.5, 1.0, 2.0, 4.0}) weight += std::fmod(beat, grid) == 0;
    return weight;
}

double PaceShare(SectionKind kind) {
    switch (kind) {
        case SectionKind::Intro: return 0.65;
        case SectionKind::Verse: return 0.85;
        case SectionKind::Break: return 0.72;
        default: return 1;
    }
}

class Planner {
public:
    Planner(const Score& score, const Arrangement& band, const Brief& brief)
        : score(score), brief(brief), demands(brief.demands) {
        FindCues(band);
    }

    Route Plan() {
        PlaceJumps();
        Reserve({.beat = score.LastBeat(), .time = TimeOf(score.LastBeat())}, Item::GoldPack);
        for (double share : {1.0, 0.36, 0.68}) PlaceNear(share, Item::Trophy);
        for (const auto& [door, share] : MileageDoors) PlaceNear(share, door);
        for (size_t index = 0; index < brief.features.size(); ++index) {
            PlaceNear(0.2 + 0.72 * (index + 0.5) / brief.features.size(), brief.features[index]);
        }
        for (double bar = 0; bar < score.LastBeat(); bar += BeatsPerBar) PlaceNotes(bar, true);
        for (double bar = 0; bar < score.LastBeat(); bar += BeatsPerBar) PlaceNotes(bar, false);
        std::ranges::sort(route.stops, {}, &Stop::time);
        return std::move(route);
    }

private:
    int TimeOf(double beat) const { return int(std::lround(score.Seconds(beat) * 1000)); }

    /// Every note of the melody, and each eighth on which the backing plainly sounds.
    void FindCues(const Arrangement& band) {
        std::map<int, Stop> byTime;
        for (const auto* notes : {&band.drums[Drum::Kick], &band.drums[Drum::Snare], &band.drums[Drum::Clap],
                                  &band.drums[Drum::Hat], &band.drums[Drum::OpenHat]}) {
            for (const Note& note : *notes) {
                const int weight = MetricalWeight(note.start);
                const int time = TimeOf(note.start);
                if (weight > 0) byTime[time] = {.beat = note.start, .time = time, .weight = double(weight)};
            }
        }
        for (const Note& note : score.melody) {
            const double weight = MetricalWeight(note.start) + 2 * std::min(note.length, 1.5);
            byTime[TimeOf(note.start)] = {note.start, TimeOf(note.start), note.pitch, weight};
        }
        for (const auto& [time, cue] : byTime) {
            if (time >= FirstRowTime) cues.push_back(cue);
        }
    }

    /// The car flies through the end of each build and touches down just before the drop.
    void PlaceJumps() {
        for (const Section& section : score.sections) {
            if (section.kind != SectionKind::Build || route.jumps.size() == MostJumps) continue;
            const int landing = TimeOf(section.end) - LandingRoom;
            double beat = section.end - BeatsPerBar;
            while (landing - TimeOf(beat) > LongestFlight) beat += 1;
            while (landing - TimeOf(beat) < ShortestFlight) beat -= 1;
            route.jumps.push_back({TimeOf(beat), landing - TimeOf(beat)});
            reserved.push_back({TimeOf(beat) - TakeOffRoom, TimeOf(section.end)});
            // The drop's first notes are what the jump is for.
            notesOnly.push_back({TimeOf(beat), TimeOf(section.end + BeatsPerBar)});
        }
        if (route.jumps.empty()) throw BakeError("the form needs a build, for the jump");
    }

    /// The time around an item that no other row may use.
    Window RoomFor(Item item, int time) const {
        if (item == Item::HopPad || item == Item::Ramp)
            return {time - demands.closestRows, time + HopMilliseconds};
        const bool door = item >= Item::CarDoor && item <= Item::ColorChoice;
        const int room = door ? demands.doorRoom : std::max(demands.closestRows, 160);
        return {time - room, time + room};
    }

    void Reserve(Stop cue, Item item) {
        cue.item = item;
        if (item != Item::Trophy) cue.pitch.reset();
        route.stops.push_back(cue);
        reserved.push_back(RoomFor(item, cue.time));
        if (item == Item::HopPad || item == Item::Ramp) PlaceRaisedNote(cue.time + HopMilliseconds / 2);
    }

    /// A note to catch at the top of a hop, if one sounds then.
    void PlaceRaisedNote(int apex) {
        const auto distance = [&](const Stop& cue) { return std::abs(cue.time - apex); };
        Stop note = std::ranges::min(cues, {}, distance);
        note.raised = true;
        if (distance(note) < HopMilliseconds / 6) route.stops.push_back(note);
    }

    bool Fits(Item item, int time) const {
        if (item == Item::DriftLeft && Window{NoDriftFrom, NoDriftTo}.Holds(time)) return false;
        const auto meets = [room = RoomFor(item, time)](Window window) { return window.Meets(room); };
        return std::ranges::none_of(reserved, meets) && std::ranges::none_of(notesOnly, meets);
    }

    /// Puts `item` on a beat near `share` of the song, where it displaces the least of the melody.
    void PlaceNear(double share, Item item) {
        constexpr double CostPerSecondAway = 1.6;
        const double target = TimeOf(score.LastBeat()) * share;
        const Stop* best = nullptr;
        double bestCost = INFINITY;
        for (const Stop& cue : cues) {
            double cost = std::abs(cue.time - target) / 1000 * CostPerSecondAway;
            if (cost >= bestCost || cue.beat != std::floor(cue.beat) || !Fits(item, cue.time)) continue;
            const Window room = RoomFor(item, cue.time);
            for (const Stop& other : cues) {
                if (other.pitch && item != Item::Trophy && room.Holds(other.time)) cost += other.weight;
            }
            if (cost >= bestCost) continue;
            best = &cue;
            bestCost = cost;
        }
        if (!best) throw BakeError("the song has no room for item {}", int(item));
        Reserve(*best, item);
    }

    /// Adds the bar's weightiest cues up to its pace: those of the melody, or else those in its rests.
    void PlaceNotes(double bar, bool melody) {
        const auto inBar = [&](const Stop& stop) {
            return stop.beat >= bar && stop.beat < bar + BeatsPerBar;
        };
        std::vector<Stop> candidates;
        for (const Stop& cue : cues) {
            if (inBar(cue) && cue.pitch.has_value() == melody) candidates.push_back(cue);
        }
        std::ranges::stable_sort(candidates, std::greater(), &Stop::weight);

        const double pace = demands.pace * PaceShare(score.SectionAt(bar).kind);
        long room =
            std::lround(pace * score.Seconds(BeatsPerBar)) - std::ranges::count_if(route.stops, inBar);
        const int gap = melody ? demands.closestRows : std::max(demands.closestRows, demands.longestRest / 2);
        for (const Stop& cue : candidates) {
            const auto holds = [&](Window window) { return window.Holds(cue.time); };
            const auto crowds = [&](const Stop& stop) { return std::abs(stop.time - cue.time) < gap; };
            if (room <= 0 || std::ranges::any_of(reserved, holds) ||
                std::ranges::any_of(route.stops, crowds)) {
                continue;
            }
            route.stops.push_back(cue);
            --room;
        }
    }

    const Score& score;
    const Brief& brief;
    const Demands& demands;
    std::vector<Stop> cues;
    std::vector<Window> reserved;
    std::vector<Window> notesOnly;
    Route route;
};

}  // namespace

Route PlanRoute(const Score& score, const Arrangement& band, const Brief& brief) {
    return Planner(score, band, brief).Plan();
}

bool IsPairedDoor(Item item) { return item >= Item::AddDoor && item <= Item::ColorChoice; }

}  // namespace fivelane::bake
