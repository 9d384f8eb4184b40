#pragma once

// Charts are the melody: a row falls on a sounding note, pitch leads the lane, walls guard the phrase,
// doors sit in rests, and a jump launches the drop.

#include "bake/chart/Brief.h"
#include "bake/music/Arranger.h"

namespace fivelane::bake {

/// Every chart's doors are set so that a perfect run ends on this mileage, or up to 9 more.
/// The end road's last threshold lies just below it.
constexpr int PerfectMileage = 1500;

/// Throws if the chart would not be fair.
Chart DesignChart(const Score& score, const Arrangement& band, const Brief& brief);

constexpr int CoinChartCount = 4;

/// A gem on every note of the melody, along the trail numbered `variant`, from 1.
Chart DesignCoinChart(const Score& score, int variant);

}  // namespace fivelane::bake
