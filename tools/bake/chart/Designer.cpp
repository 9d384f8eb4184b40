#include "bake/chart/Designer.h"

#include <algorithm>
#include <cmath>

#include "bake/chart/Fairness.h"
#include "bake/chart/Route.h"

namespace fivelane::bake {
namespace {

constexpr int LastLane = LaneCount - 1;
constexpr int DriftMilliseconds = 600;
/// No wall stands this soon after a landing: the road ahead is hard to see from the air.
constexpr int SafeAfterLanding = 900;

int ColorAt(const Score& score, double beat) {
    const Section* section = &score.SectionAt(beat);
    while (section->kind == SectionKind::Build && section != &score.sections.front()) --section;
    return section->kind == SectionKind::Finale ? 3 : section->kind == SectionKind::Drop ? 2 : 1;
}

/// The highest note of every eight bars becomes a gem, and in the drops every other bar opens with a box.
void VaryNotes(std::vector<Stop>& stops, const Score& score, const Brief& brief) {
    constexpr int GemEvery = 8 * BeatsPerBar;
    for (double from = 0; from < score.LastBeat(); from += GemEvery) {
        Stop* highest = nullptr;
        for (Stop& stop : stops) {
            if (stop.item != Item::Note || stop.raised || stop.beat < from || stop.beat >= from + GemEvery)
                continue;
            if (!highest || stop.pitch >= highest->pitch) highest = &stop;
        }
        if (highest) highest->item = Item::Gem;
    }
    for (Stop& stop : stops) {
        const Section& section = score.SectionAt(stop.beat);
        const bool opens = section.IsDrop() && std::fmod(stop.beat - section.start, 2 * BeatsPerBar) == 0;
        if (brief.boxes && opens && stop.item == Item::Note && !stop.raised) stop.item = Item::BoxNote;
    }
}

/// Sets the better door on the route's side and its rival on the other.
void SetDoors(Row& row, const Stop& stop, Item rival, int value, int rivalValue) {
    const bool left = stop.lane < MiddleLane;
    row.lanes[LeftDoorLane] = left ? stop.item : rival;
    row.lanes[RightDoorLane] = left ? rival : stop.item;
    row.left = left ? value : rivalValue;
    row.right = left ? rivalValue : value;
}

/// The values on the better mileage doors.
struct DoorValues {
    int add = 0;
    int lastAdd = 0;
    int lastFactor = 2;
};

std::vector<Row> LayRows(const std::vector<Stop>& stops, const Score& score, DoorValues doors) {
    std::vector<Row> rows;
    for (auto at = stops.begin(); at != stops.end(); ++at) {
        const Stop& stop = *at;
        Row& row = rows.emplace_back(
            Row{.time = stop.time, .raised = stop.raised, .color = ColorAt(score, stop.beat)});
        const auto isLast = [&] {
            return std::ranges::count(at + 1, stops.end(), stop.item, &Stop::item) == 0;
        };
        switch (stop.item) {
            case Item::AddDoor:
                SetDoors(row, stop, Item::SubtractDoor, isLast() ? doors.lastAdd : doors.add,
                         isLast() ? 100 : 30);
                break;
            case Item::MultiplyDoor:
                // The first is a sum to work out, the last a trap.
                SetDoors(row, stop, isLast() ? Item::DivideDoor : Item::AddDoor,
                         isLast() ? doors.lastFactor : 2, isLast() ? 2 : 50);
                break;
            case Item::CarChoice:
            case Item::ColorChoice: SetDoors(row, stop, stop.item, 0, 0); break;
            case Item::CarDoor:
            case Item::ColorDoor: row.lanes[MiddleLane] = stop.item; break;
            case Item::DriftLeft:
                row.lanes.fill(std::next(at)->lane < stop.lane ? Item::DriftLeft : Item::DriftRight);
                row.during = DriftMilliseconds;
                break;
            case Item::Ramp:
            case Item::Flash:
            case Item::GoldPack: row.lanes.fill(stop.item); break;
            default: row.lanes[stop.lane] = stop.item;
        }
        if (stop.item == Item::HopPad || stop.item == Item::Ramp) row.during = HopMilliseconds;
    }
    return rows;
}

/// Lays the rows with door values, in tens, that bring a perfect run to PerfectMileage. A song with few
/// notes gets the larger factor, so that its notes count for as much as a busy song's.
std::vector<Row> LayBalancedRows(const std::vector<Stop>& stops, const Score& score) {
    constexpr int Step = 10;
    const auto best = [&](DoorValues doors) { return BestMileage({LayRows(stops, score, doors)}); };
    DoorValues doors{.add = 2 * Step, .lastAdd = 2 * Step, .lastFactor = 3};
    if (best(doors) > PerfectMileage) doors.lastFactor = 2;
    while (best({doors.add + Step, doors.add + Step, doors.lastFactor}) <= PerfectMileage) doors.add += Step;
    doors.lastAdd = 0;
    doors.lastAdd = std::max(Step, int(std::ceil((PerfectMileage - best(doors)) / Step)) * Step);
    return LayRows(stops, score, doors);
}

/// Walls in from the `edge` lane, at most two, short of the lane `limit`.
void BuildWall(Row& row, int edge, int limit, Item kind) {
    const int inward = edge == 0 ? 1 : -1;
    const int width = std::min(2, (limit - edge) * inward);
    if (width <= 0) return;
    if (kind == Item::ShortSweeper) {
        row.lanes[edge] = edge == LastLane ? Item::LeftSweeper : width > 1 ? Item::RightSweeper : kind;
        return;
    }
    if (kind == Item::Block && width < 2) kind = Item::Wall;
    for (int lane = 0; lane < width; ++lane) row.lanes[edge + lane * inward] = kind;
}

/// Walls stand beside strong notes, clear of the lanes that the car comes from and goes to.
void AddWalls(Chart& chart, const std::vector<Stop>& stops, const Score& score, const Brief& brief) {
    const Demands& demands = brief.demands;
    int lastWall = 0;
    size_t wallCount = 0;
    for (size_t index = 1; index + 1 < stops.size(); ++index) {
        const Stop& stop = stops[index];
        const Section& section = score.SectionAt(stop.beat);
        const int spacing = demands.closestWalls * (section.IsDrop() ? 1 : 2);
        const auto justLanded = [&](Jump jump) {
            return stop.time > jump.time && stop.time < jump.time + jump.flight + SafeAfterLanding;
        };
        if (!IsNote(stop.item) || stop.raised || std::fmod(stop.beat, 2) != 0 ||
            section.kind == SectionKind::Break ||
            stop.time < std::max(demands.firstWall, lastWall + spacing) ||
            std::ranges::any_of(chart.jumps, justLanded)) {
            continue;
        }
        const bool special = !brief.walls.empty() && wallCount % 3 == 2;
        const Item kind = special ? brief.walls[wallCount / 3 % brief.walls.size()] : Item::Wall;
        const auto [leftmost, rightmost] =
            std::minmax({stops[index - 1].lane, stop.lane, stops[index + 1].lane});
        // Only one side may come closer than two lanes: a gap of one lane is too tight to drag through.
        const int leftRoom = stop.lane > MiddleLane ? demands.wallDistance : 2;
        const int rightRoom = stop.lane < MiddleLane ? demands.wallDistance : 2;
        Row& row = chart.rows[index];
        BuildWall(row, 0, std::min(leftmost, stop.lane - leftRoom + 1), kind);
        BuildWall(row, LastLane, std::max(rightmost, stop.lane + rightRoom - 1), kind);
        if (std::ranges::none_of(row.lanes, IsWall)) continue;
        lastWall = stop.time;
        ++wallCount;
    }
}

}  // namespace

Chart DesignChart(const Score& score, const Arrangement& band, const Brief& brief) {
    auto [stops, jumps] = PlanRoute(score, band, brief);
    Steer(stops, brief.demands);
    VaryNotes(stops, score, brief);
    Chart chart{LayBalancedRows(stops, score), std::move(jumps)};
    AddWalls(chart, stops, score, brief);
    RequireFair(chart);
    return chart;
}

Chart DesignCoinChart(const Score& score, int variant) {
    constexpr std::string_view Trails[CoinChartCount] = {"23432101", "2211001122334433", "21012343",
                                                         "2233443322110011"};
    const std::string_view trail = Trails[variant - 1];
    Chart chart;
    for (const Note& note : score.melody) {
        Row row{.time = int(std::lround(score.Seconds(note.start) * 1000))};
        if (row.time == 0) continue;
        row.lanes[trail[chart.rows.size() % trail.size()] - '0'] = Item::Gem;
        chart.rows.push_back(row);
    }
    RequireFair(chart);
    return chart;
}

}  // namespace fivelane::bake
