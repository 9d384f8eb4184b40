#pragma once

namespace fivelane {

/// From the setting "devTools.build". Players get a release, which has no developer keys or wipes.
enum class DeveloperBuild { Release, Debug, Editor };
DeveloperBuild CurrentDeveloperBuild();

}  // namespace fivelane
