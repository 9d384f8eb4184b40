// Linked into every program of a sanitizer build, to keep the system's libraries out of the reports.

extern "C" {

/// SDL unloads the graphics driver at the end of a launch. Its globals would then count as leaks, under
/// addresses that no suppression could name.
int dlclose(void* /*library*/) { return 0; }

/// libsndfile also leaks the Vorbis header of an Ogg file that it gives up on half-way.
const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libdbus-1.so\n"
           "leak:vorbis_info_init\n";
}

/// The runtime guesses where a loaded library's thread-local data lies, and when it guesses wrong, the leak
/// check crashes.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

/// These are not instrumented, and synchronise in ways that the sanitizer cannot see. The bake's synthesiser
/// reads its sound font on the threads of an OpenMP runtime.
const char* __tsan_default_suppressions() {
    return "race:_dri.so\n"
           "mutex:_dri.so\n"
           "race:libopenal.so\n"
           "race:libgomp.so\n";
}
}
