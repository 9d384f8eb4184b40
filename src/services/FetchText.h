#pragma once

#include <functional>
#include <string>

#include "engine/scene/Routine.h"

namespace fivelane {

/// Gets the text at the address that the setting `urlSetting` holds and hands it to `use`. With no address
/// nothing is asked; a failure, or an answer longer than `MostKeptAnswerBytes`, is logged, without the
/// address, which may carry a token.
Routine FetchText(std::string urlSetting, std::function<void(const std::string&)> use);

}  // namespace fivelane
