/*
 * Decides which web origins may call the reward server and applies that verdict before and after
 * routing. The hook before routing answers refused origins and OPTIONS requests itself and lets
 * the rest through to the routes; the hook after it names the allowed origin on the response. Both
 * hold a copy of the same CorsPolicy, so they agree about a given Origin. A policy either accepts
 * loopback hosts on any port or compares against a list that FromList has checked and put in lower
 * case.
 */
#include "cors.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

namespace rewards {
namespace {

// The cast to unsigned char matters because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Five digits at most keeps strtol far from overflow, and the digit loop rules out signs and
// spaces that strtol would accept. "65536" passes both and is refused by the range test.
bool IsPort(const std::string& digits) {
  if (digits.empty() || digits.size() > 5) return false;
  for (char c : digits)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  const long p = std::strtol(digits.c_str(), nullptr, 10);
  return p >= 1 && p <= 65535;
}

bool IsHostName(const std::string& host) {
  if (host.empty() || host.size() > 253) return false;
  for (char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
  return true;
}

// Checks the brackets and the characters between them, not the grammar of the address. Three
// characters is the least that leaves something inside the brackets.
bool IsBracketedV6(const std::string& host) {
  if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
  for (size_t i = 1; i + 1 < host.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(host[i])) && host[i] != ':') return false;
  return true;
}

// Splits "scheme://host[:port]" into its parts; false when it is not that shape.
bool Split(const std::string& origin, std::string& scheme, std::string& host, std::string& port) {
  const size_t sep = origin.find("://");
  if (sep == std::string::npos) return false;
  scheme = origin.substr(0, sep);
  std::string rest = origin.substr(sep + 3);
  port.clear();
  // An IPv6 host has colons of its own, so only a colon after the closing bracket starts a port.
  // In "[::1]:8080" the bracket is at 4 and the last colon at 5, giving port 8080; in "[::1]" the
  // last colon is at 2, so the whole text is the host.
  const size_t close = rest.rfind(']');
  const size_t colon = rest.rfind(':');
  if (colon != std::string::npos && (close == std::string::npos || colon > close)) {
    port = rest.substr(colon + 1);
    // A colon with nothing after it leaves an empty port, which IsPort refuses; a missing port is
    // accepted and stays empty.
    if (!IsPort(port)) return false;
    rest.resize(colon);
  }
  host = std::move(rest);
  return true;
}

void Refuse(httplib::Response& res, const std::string& why) {
  res.status = 403;
  res.set_content(nlohmann::json{{"code", 0}, {"message", why}}.dump(), "application/json");
}

// Checks a comma-separated list name by name, ignoring case and surrounding blanks. Empty pieces
// are skipped, so a preflight that asks for no headers passes. "Content-Type, X-Foo" passes its
// first name and fails on "x-foo".
bool AllowedHeaders(const std::string& list) {
  size_t at = 0;
  while (at <= list.size()) {
    size_t end = list.find(',', at);
    if (end == std::string::npos) end = list.size();
    std::string name = list.substr(at, end - at);
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t'; };
    while (!name.empty() && blank(name.back())) name.pop_back();
    size_t lead = 0;
    while (lead < name.size() && blank(name[lead])) ++lead;
    name = Lower(name.substr(lead));
    // These names repeat kAllowedHeaders in lower case. A header added to one must be added to the
    // other, or browsers are told something this test does not enforce.
    if (!name.empty() && name != "content-type" && name != "accept") return false;
    // After the last name end equals the list's size, so this steps past it and ends the loop.
    at = end + 1;
  }
  return true;
}

}  // namespace

bool IsOrigin(const std::string& text) {
  std::string scheme, host, port;
  if (!Split(text, scheme, host, port)) return false;
  if (scheme != "http" && scheme != "https") return false;
  return IsHostName(host) || IsBracketedV6(host);
}

CorsPolicy CorsPolicy::Loopback() {
  CorsPolicy p;
  p.loopback_ = true;
  return p;
}

// An empty list is valid and gives a policy that allows no page, since loopback_ stays false. The
// policy is built in a local, so on failure `out` keeps what it had.
bool CorsPolicy::FromList(const std::vector<std::string>& origins, CorsPolicy& out,
                          std::string& error) {
  CorsPolicy p;
  for (const std::string& o : origins) {
    if (!IsOrigin(o)) {
      error =
          "--allow-origin takes an origin such as http://127.0.0.1:8080 (scheme, host and "
          "port, no path), not \"" +
          o + "\"";
      return false;
    }
    // Browsers send the scheme and host in lower case.
    p.origins_.push_back(Lower(o));
  }
  out = std::move(p);
  return true;
}

bool CorsPolicy::Allows(const std::string& origin) const {
  if (loopback_) {
    std::string scheme, host, port;
    return Split(origin, scheme, host, port) && (scheme == "http" || scheme == "https") &&
           (host == "127.0.0.1" || host == "localhost" || host == "[::1]");
  }
  return std::find(origins_.begin(), origins_.end(), origin) != origins_.end();
}

std::string CorsPolicy::Describe() const {
  if (loopback_) return "pages on this machine's loopback addresses";
  if (origins_.empty()) return "no pages";
  std::string list;
  for (const std::string& o : origins_) list += (list.empty() ? "" : ", ") + o;
  return list;
}

void InstallCors(httplib::Server& server, CorsPolicy policy) {
  // The policy is captured by value because the handlers run long after InstallCors has returned.
  server.set_pre_routing_handler([policy](const httplib::Request& req, httplib::Response& res) {
    const bool cors = req.has_header("Origin");
    if (cors && !policy.Allows(req.get_header_value("Origin"))) {
      Refuse(res, "this page's origin may not use the reward server");
      return httplib::Server::HandlerResponse::Handled;
    }
    // Requests without an Origin also get here, and anything but OPTIONS goes on to the routes. An
    // OPTIONS without an Origin skips the preflight checks and gets the plain 204 below.
    if (req.method != "OPTIONS") return httplib::Server::HandlerResponse::Unhandled;
    if (cors) {
      // A preflight that leaves this header out yields an empty string and is refused like any
      // other method.
      const std::string method = req.get_header_value("Access-Control-Request-Method");
      if (method != "GET" && method != "POST") {
        Refuse(res, "only GET and POST may be sent");
        return httplib::Server::HandlerResponse::Handled;
      }
      if (!AllowedHeaders(req.get_header_value("Access-Control-Request-Headers"))) {
        Refuse(res, std::string("only these headers may be sent: ") + kAllowedHeaders);
        return httplib::Server::HandlerResponse::Handled;
      }
      res.set_header("Access-Control-Allow-Methods", kAllowedMethods);
      res.set_header("Access-Control-Allow-Headers", kAllowedHeaders);
      res.set_header("Access-Control-Max-Age", std::to_string(kPreflightMaxAge));
    }
    res.set_header("Allow", "GET, POST, OPTIONS");
    // The post-routing handler takes 204 as the sign of an accepted preflight. With another status
    // here, it would leave out the allowed origin and browsers would block the call.
    res.status = 204;
    return httplib::Server::HandlerResponse::Handled;
  });
  // Every answer to an allowed page names its origin, errors included, so the page can read why;
  // a refused preflight names nothing.
  server.set_post_routing_handler([policy](const httplib::Request& req, httplib::Response& res) {
    if (!req.has_header("Origin")) return;
    const std::string origin = req.get_header_value("Origin");
    // Set before the verdict, so a cache keeps answers apart by origin whether or not the origin
    // is allowed.
    res.set_header("Vary", "Origin");
    const bool refusedPreflight = req.method == "OPTIONS" && res.status != 204;
    if (policy.Allows(origin) && !refusedPreflight)
      res.set_header("Access-Control-Allow-Origin", origin);
  });
}

}  // namespace rewards
