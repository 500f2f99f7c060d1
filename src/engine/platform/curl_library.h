#pragma once
// The HTTP library's functions, reached through a table loaded by the HTTP client's worker
// thread before its first transfer (see shared_library.h): the TLS, name-lookup and
// compression libraries it pulls in load beside the game's first frames, not before main.

#include <curl/curl.h>

#include <string>

namespace engine {

// Every libcurl function the client calls, by its name without the "curl_" prefix.
#define DRELMOOR_CURL_FUNCTIONS(X)                                                            \
  X(global_init) X(version_info) X(easy_init) X(easy_setopt) X(easy_getinfo) X(easy_cleanup) \
  X(easy_strerror) X(slist_append) X(slist_free_all) X(multi_init) X(multi_setopt)           \
  X(multi_add_handle) X(multi_remove_handle) X(multi_perform) X(multi_info_read)             \
  X(multi_poll) X(multi_wakeup) X(multi_cleanup)

struct CurlLibrary {
#define DRELMOOR_CURL_SLOT(name) decltype(&::curl_##name) name = nullptr;
  DRELMOOR_CURL_FUNCTIONS(DRELMOOR_CURL_SLOT)
#undef DRELMOOR_CURL_SLOT
};

// The library in `file` (the game's own by default), loaded and initialised on the first call
// for that file and kept; null, with `error` saying what is missing, when it cannot be used.
// Safe to call from any thread.
const CurlLibrary* Curl(std::string& error, const std::string& file = DRELMOOR_CURL_LIBRARY);

}  // namespace engine
