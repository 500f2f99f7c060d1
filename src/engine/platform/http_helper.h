#pragma once
// The two requests the game makes, on the engine's HTTP client. Both answer on the frame thread
// with the body, or with a failure and its reason.

#include <functional>
#include <string>

#include "engine/platform/http.h"

namespace engine {

class HttpHelper {
 public:
  // Sent as the User-Agent of every POST; the game sets it from its settings.
  static std::string userAgent;

  // A JSON POST: Accept */*, the User-Agent above, no Referer, no 100-continue, HTTP/1.1, the
  // connection closed afterwards, redirects followed. A status of 400 or more is a failure.
  static void Post(const std::string& url, const std::string& postData, HttpCallback done);
  // A plain GET; the body is returned whatever the status.
  static void Get(const std::string& url, HttpCallback done);
};

}  // namespace engine
