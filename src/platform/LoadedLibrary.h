#pragma once

#include <string>

namespace fivelane::platform {

/// A shared library opened when it is first needed, not at launch, so that its memory and the libraries
/// it brings are only paid for by a player who uses it. It stays open for the rest of the launch.
///
/// The user keeps a table of the functions it calls, each declared by its header's own type:
///
///     LoadedLibrary library("libexample.so.1");
///     bool found = library.Find(table.example_open, "example_open") && ...;
class LoadedLibrary {
public:
    explicit LoadedLibrary(const std::string& soname);

    bool IsOpen() const { return handle != nullptr; }
    /// Why it could not be opened, or which function it lacked.
    const std::string& Problem() const { return problem; }

    /// Sets `function` to the library's function of that name; false, with the problem noted, if it has none.
    template <class Function>
    bool Find(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(Symbol(name));
        return function != nullptr;
    }

private:
    void* Symbol(const char* name);

    std::string soname;
    void* handle = nullptr;
    std::string problem;
};

}  // namespace fivelane::platform
