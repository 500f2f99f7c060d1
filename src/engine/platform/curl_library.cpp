/*
 * Loads a libcurl shared library, fills a CurlLibrary table with its functions and starts it, once
 * for each file name. Curl looks the name up in a static map and on a miss calls Load; success or
 * failure, the outcome stays there, so a failed file is not tried again.
 */
#include "engine/platform/curl_library.h"

#include <map>
#include <memory>
#include <mutex>

#include "engine/platform/shared_library.h"

namespace engine {
namespace {

struct Loaded {
  std::unique_ptr<CurlLibrary> api;  // null when it could not be loaded
  std::string error;
};

Loaded Load(const std::string& file) {
  Loaded out;
  std::unique_ptr<SharedLibrary> lib = SharedLibrary::Open(file, out.error);
  if (!lib) return out;
  auto api = std::make_unique<CurlLibrary>();
#define DRELMOOR_CURL_BIND(name) \
  if (!lib->Bind(api->name, "curl_" #name, out.error)) return out;
  DRELMOOR_CURL_FUNCTIONS(DRELMOOR_CURL_BIND)
#undef DRELMOOR_CURL_BIND
  if (const CURLcode code = api->global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    out.error = file + " did not start: " + api->easy_strerror(code);
    return out;
  }
  // The pointers in the table must outlive `lib`, which is destroyed when this function returns.
  lib->KeepLoaded();
  out.api = std::move(api);
  return out;
}

}  // namespace

const CurlLibrary* Curl(std::string& error, const std::string& file) {
  static std::mutex mutex;
  static std::map<std::string, Loaded> loaded;
  std::lock_guard lock(mutex);
  auto it = loaded.find(file);
  if (it == loaded.end()) it = loaded.emplace(file, Load(file)).first;
  error = it->second.error;
  return it->second.api.get();
}

}  // namespace engine
