#pragma once
// Which web pages may talk to the reward server from a browser. The game's browser build is
// served from one origin (the page's scheme, host and port) and calls the server on another, so
// the browser asks first (a preflight OPTIONS request) and reads an answer only when the server
// names the page's origin in Access-Control-Allow-Origin.
//
// The server never sends Access-Control-Allow-Credentials and never answers "*": it names the
// one origin that asked. A request that carries an Origin the policy refuses is answered 403 and
// reaches no route, so a page elsewhere cannot register devices either. The desktop game sends
// no Origin and is not concerned.

#include <httplib.h>

#include <string>
#include <vector>

namespace rewards {

class CorsPolicy {
 public:
  // Pages served from this machine's loopback addresses on any port, over http or https:
  // 127.0.0.1, localhost and [::1].
  static CorsPolicy Loopback();
  // Exactly the origins given ("http://host:port" or "https://host[:port]", no path). False, with
  // `error` naming the first malformed one, when one is not an origin.
  static bool FromList(const std::vector<std::string>& origins, CorsPolicy& out,
                       std::string& error);

  bool Allows(const std::string& origin) const;
  // For the start-up line: "loopback pages" or the list.
  std::string Describe() const;

 private:
  bool loopback_ = false;
  std::vector<std::string> origins_;
};

// "scheme://host[:port]" with scheme http or https, a host of letters, digits, '.', '-' or a
// bracketed IPv6 address, and a port of 1 to 65535.
bool IsOrigin(const std::string& text);

// The request headers the game sends that a page must be allowed to send.
inline constexpr const char* kAllowedHeaders = "Content-Type, Accept";
inline constexpr const char* kAllowedMethods = "GET, POST";
// How long a browser may keep a preflight's answer, in seconds.
inline constexpr int kPreflightMaxAge = 600;

// Answers preflights, refuses requests from origins the policy refuses and names allowed
// origins on every answer. Uses the server's pre- and post-routing handlers.
void InstallCors(httplib::Server& server, CorsPolicy policy);

}  // namespace rewards
