#pragma once

#include "ui/kit/Node.h"

namespace fivelane {

/// A `CarSkillLine` in a dark pill.
kit::Node CarSkillPill();

}  // namespace fivelane
