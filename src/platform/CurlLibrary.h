#pragma once

// The gcc type checks of curl_easy_setopt and curl_easy_getinfo are macros of those names, which a table of
// the functions cannot have.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

namespace fivelane::platform {

// clang-format off
#define FIVELANE_CURL_FUNCTIONS(X) \
    X(easy_cleanup) \
    X(easy_getinfo) \
    X(easy_init) \
    X(easy_setopt) \
    X(easy_strerror) \
    X(multi_add_handle) \
    X(multi_cleanup) \
    X(multi_info_read) \
    X(multi_init) \
    X(multi_perform) \
    X(multi_poll) \
    X(multi_remove_handle) \
    X(slist_append) \
    X(slist_free_all)
// clang-format on

/// The libcurl functions that requests are made with, each `curl_` less its prefix. Private to Http.
///
/// libcurl and the 40 libraries it brings (TLS, Kerberos, LDAP, SSH and more) take some 4 MB of memory as
/// soon as they are loaded. The game's servers are all settings, none of them set in a shipped build, so the
/// library is loaded by the first request to the network and not at launch.
struct CurlLibrary {
#define FIVELANE_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
    FIVELANE_CURL_FUNCTIONS(FIVELANE_CURL_POINTER)
#undef FIVELANE_CURL_POINTER
    bool loaded = false;
};

/// Loaded on first use; nothing may be called through it unless `loaded`.
const CurlLibrary& Curl();

struct CurlEasyCleanup {
    void operator()(CURL* easy) const { Curl().easy_cleanup(easy); }
};
struct CurlMultiCleanup {
    void operator()(CURLM* group) const { Curl().multi_cleanup(group); }
};
struct CurlListFree {
    void operator()(curl_slist* list) const { Curl().slist_free_all(list); }
};

}  // namespace fivelane::platform
