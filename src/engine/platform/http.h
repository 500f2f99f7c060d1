#pragma once
// HTTP for the game: one interface, whatever carries the requests (libcurl on a worker thread on
// the desktop; another backend may use the browser's fetch). Requests never block the frame
// thread; every answer, failure or success, is handed back to the frame thread exactly once,
// unless the client was shut down first (quit), in which case the request is dropped.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  // Extra header lines as name and value; a header with an empty value is removed from what
  // the backend would send by itself.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // An answer with a status of 400 or more counts as a failure.
  bool failOnErrorStatus = false;
  // The connection is not kept for another request.
  bool closeConnection = false;
};

struct HttpResponse {
  // The exchange completed (and, when asked, with a status below 400).
  bool ok = false;
  // The HTTP status, 0 when no answer arrived.
  long status = 0;
  std::string body;
  // Why it failed, for the log.
  std::string error;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

// What every request may take.
struct HttpLimits {
  double connectTimeout = 3;         // seconds to open the connection
  double totalTimeout = 10;          // seconds for the whole exchange, redirects included
  size_t maxBody = size_t{1} << 20;  // bytes of an answer's body; more is a failure
  int maxRedirects = 5;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Starts `request`; `done` runs later on the frame thread (never inside Send).
  virtual void Send(HttpRequest request, HttpCallback done) = 0;
  // Requests started and not yet answered on the frame thread.
  virtual size_t pending() const = 0;
  // Cancels what is running and drops the callbacks not yet run; later requests fail at once.
  // Returns within a short grace whatever the peers do.
  virtual void Shutdown() = 0;
};

// The desktop client: libcurl on one worker thread that runs every request at once. `post`
// hands a continuation to the frame thread (the engine's post queue). The worker loads libcurl
// (from `library`, the game's own when empty) before its first transfer; when it cannot, every
// request fails with the reason, and that is logged once.
std::unique_ptr<HttpClient> MakeCurlHttpClient(HttpLimits limits,
                                               std::function<void(std::function<void()>)> post,
                                               const std::string& library = {});
// The browser's client: the page's fetch; the browser owns TLS and the User-Agent header.
std::unique_ptr<HttpClient> MakeFetchHttpClient(HttpLimits limits,
                                                std::function<void(std::function<void()>)> post);

}  // namespace engine
