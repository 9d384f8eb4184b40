#pragma once

// The testers' hidden tools; docs/developer-tools.md is their guide. No lower layer knows of them.

#include "engine/Event.h"

namespace fivelane {

/// Builds every panel, hidden, on the UI root. Call it inside a `BuildScope`.
void AddDevTools(Event<>& opensGmPanel, Event<>& opensConsole);

}  // namespace fivelane
