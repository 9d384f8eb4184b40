#include "platform/CurlLibrary.h"

#include "platform/LoadedLibrary.h"
#include "platform/Log.h"

namespace fivelane::platform {
namespace {

CurlLibrary Load() {
    CurlLibrary library;
    // Its ABI has been the fourth since 2006, whatever the version of the library.
    LoadedLibrary found("libcurl.so.4");
    bool complete = found.IsOpen();
#define FIVELANE_CURL_FIND(name) complete = complete && found.Find(library.name, "curl_" #name);
    FIVELANE_CURL_FUNCTIONS(FIVELANE_CURL_FIND)
#undef FIVELANE_CURL_FIND
    if (!complete) {
        Log::Error("Nothing can be fetched from the network: {}", found.Problem());
        return library;
    }
    library.loaded = true;
    return library;
}

}  // namespace

const CurlLibrary& Curl() {
    static const CurlLibrary library = Load();
    return library;
}

}  // namespace fivelane::platform
