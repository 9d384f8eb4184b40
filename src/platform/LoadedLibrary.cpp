/*
 * Opens a library with dlopen and looks up its functions, keeping the first problem met.
 */
#include "platform/LoadedLibrary.h"

#include <dlfcn.h>

namespace fivelane::platform {

LoadedLibrary::LoadedLibrary(const std::string& soname)
    : soname(soname), handle(dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle) problem = dlerror();
}

void* LoadedLibrary::Symbol(const char* name) {
    if (!handle) return nullptr;
    void* symbol = dlsym(handle, name);
    // A later missing function leaves the first one's message standing.
    if (!symbol && problem.empty())
        problem = soname + " has no " + name + ": it is not the version built for";
    return symbol;
}

}  // namespace fivelane::platform
