/*
 * Reads the setting anew on each call; text other than exactly "debug" or "editor" counts as a
 * release.
 */
#include "core/framework/DeveloperBuild.h"

#include "engine/CurrentPlatform.h"

namespace fivelane {

DeveloperBuild CurrentDeveloperBuild() {
    const std::string build = CurrentPlatform().settings.Text("devTools.build");
    if (build == "debug") return DeveloperBuild::Debug;
    return build == "editor" ? DeveloperBuild::Editor : DeveloperBuild::Release;
}

}  // namespace fivelane
