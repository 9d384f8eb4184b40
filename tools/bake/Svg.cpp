#include "bake/Svg.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace fivelane::bake {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using TemporaryFile = std::unique_ptr<std::FILE, CloseFile>;

/// Runs `program` with the two files as its standard input and output, and says whether it succeeded.
bool RunFilter(std::string program, std::FILE* in, std::FILE* out) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(in), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(out), STDOUT_FILENO);
    char* const arguments[] = {program.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw BakeError("cannot run {}; is it installed?", program);
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

std::string DrawSvg(std::string_view svg) {
    const TemporaryFile in(std::tmpfile());
    const TemporaryFile out(std::tmpfile());
    if (!in || !out || std::fwrite(svg.data(), 1, svg.size(), in.get()) != svg.size()) {
        throw BakeError("cannot write a temporary file");
    }
    std::rewind(in.get());
    if (!RunFilter("rsvg-convert", in.get(), out.get())) throw BakeError("the SVG cannot be drawn");

    std::fseek(out.get(), 0, SEEK_END);
    std::string png(std::ftell(out.get()), '\0');
    std::rewind(out.get());
    png.resize(std::fread(png.data(), 1, png.size(), out.get()));
    return png;
}

}  // namespace

Recipe Picture(Path output, std::string svg) {
    return {std::move(output), svg, [svg] { return DrawSvg(svg); }};
}

}  // namespace fivelane::bake
