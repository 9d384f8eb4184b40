#pragma once

// What the game keeps of its servers' answers in the player's saves.

#include <cstddef>
#include <string_view>

#include "platform/outside/RemoteConfigService.h"

namespace fivelane {

/// The most of one answer that is asked for or kept: far more than any real one holds (a table of the ad
/// revenue of a few countries is a few kilobytes), and little beside the player's own progress.
inline constexpr std::size_t MostKeptAnswerBytes = platform::RemoteConfigService::MostAnswerBytes;

/// Whether an answer is within the bound; one that is not is logged under `what`, and must not be kept.
bool IsKeptAnswer(std::string_view what, std::string_view answer);
/// The same for what keeping an answer would bring the kept bytes of its kind to.
bool IsKeptAnswer(std::string_view what, std::size_t keptBytes);

/// Drops the answers, kept by an earlier release, that are beyond the bound. At launch, before anything
/// reads them; main thread.
void DropOversizedAnswers();

}  // namespace fivelane
