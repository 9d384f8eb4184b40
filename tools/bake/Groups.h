#pragma once

// The two resource groups and their version lists, laid out as the resource server has them, so that a
// static web server can serve the assets folder as an update.

#include "bake/Catalogue.h"

namespace fivelane::bake {

/// Bakes the config group (tables and the language table), the resources group (songs, charts and
/// covers) and the lists, whose version is the number in content/version.txt.
void BakeGroups(Oven& oven, const Path& content, const std::string& musicCode);

}  // namespace fivelane::bake
