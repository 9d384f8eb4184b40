/*
 * Turns SVG text into PNG bytes by running an external converter as a child process, with
 * temporary files as its standard input and output.
 */
#include "bake/Svg.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fivelane::bake {
namespace {

/// Runs `program` with the two files as its standard input and output, and says whether it succeeded.
bool RunFilter(std::string program, const TemporaryFile& in, const TemporaryFile& out) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.Descriptor(), STDOUT_FILENO);
    char* const arguments[] = {program.data(), nullptr};
    pid_t child = 0;
    // The result is the error number itself, not -1 with errno.
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw BakeError("cannot run {}; is it installed?", program);
    int status = 0;
    // A zero status means a normal exit with code 0; a signal or another exit code makes it
    // nonzero.
    return waitpid(child, &status, 0) == child && status == 0;
}

std::string DrawSvg(std::string_view svg) {
    const TemporaryFile png;
    // The unnamed input file lasts until the end of this condition, by when the child has been
    // waited for.
    if (!RunFilter("rsvg-convert", TemporaryFile(svg), png)) throw BakeError("the SVG cannot be drawn");
    return png.Read();
}

}  // namespace

Recipe Picture(Path output, std::string svg) {
    return {std::move(output), svg, [svg] { return DrawSvg(svg); }};
}

}  // namespace fivelane::bake
