#pragma once

namespace fivelane {

/// From the setting "devTools.build". Players get a release, which has no developer keys, and no wipe but the
/// hidden GM panel's, which asks first.
enum class DeveloperBuild { Release, Debug, Editor };
DeveloperBuild CurrentDeveloperBuild();

}  // namespace fivelane
