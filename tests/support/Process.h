#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

}  // namespace fivelane
