#pragma once

// What the game keeps of its servers' answers in the player's saves.

#include <cstddef>
#include <string_view>

namespace fivelane {

/// The most of one answer that is asked for or kept: far more than any real one holds (a table of the ad
/// revenue of a few countries is a few kilobytes), and little beside the player's own progress.
inline constexpr std::size_t MostKeptAnswerBytes = 256 << 10;

/// Whether an answer is within the bound; one that is not is logged under `what`, and must not be kept.
bool IsKeptAnswer(std::string_view what, std::string_view answer);

/// Drops the answers, kept by an earlier release, that are beyond the bound. At launch, before anything
/// reads them; main thread.
void DropOversizedAnswers();

}  // namespace fivelane
