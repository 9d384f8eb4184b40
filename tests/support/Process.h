#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace fivelane {

/// A shell command in the background. It is ended with the test.
class Process {
public:
    explicit Process(const std::string& command) {
        std::string shell = "sh", flag = "-c", line = "exec " + command;
        char* const arguments[]{shell.data(), flag.data(), line.data(), nullptr};
        if (posix_spawnp(&id, "sh", nullptr, nullptr, arguments, environ) != 0)
            throw std::runtime_error(command);
    }
    ~Process() { Terminate(); }

    /// The exit status, or -1 if a signal ended it.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Terminate(int signal = SIGTERM) { return id && kill(id, signal) == 0 ? Wait() : -1; }

private:
    pid_t id = 0;
};

/// Whether a shared library whose file name holds `name` is loaded in this process. That is a matter of the
/// whole process, so a test of it runs in a death test's process of its own.
inline bool IsLibraryLoaded(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    return std::string(std::istreambuf_iterator<char>(maps), {}).find(name) != std::string::npos;
}

}  // namespace fivelane
