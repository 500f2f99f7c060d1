/*
 * Turns HTTP requests into calls on the device store and the reward tables and answers in JSON,
 * with "code" 1 for success and 0 for a refusal. Route sets the body limit, the origin checks, the
 * two routes and the fallbacks for errors and exceptions. HandleUser checks a registration field
 * by field and touches the store only when all fields have passed.
 */
#include "reward_server.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/platform/json_read.h"

namespace rewards {
namespace {

void Answer(httplib::Response& res, int status, const nlohmann::json& body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& res, int status, const std::string& why) {
  Answer(res, status, {{"code", 0}, {"message", why}});
}

void HandleUser(const httplib::Request& req, httplib::Response& res, DeviceStore& devices) {
  nlohmann::json j;
  std::string error;
  if (!engine::ReadJson(req.body, j, error)) return Refuse(res, 400, error);
  if (!j.is_object()) return Refuse(res, 400, "the body must be a JSON object");
  const auto id = j.find("device_id");
  // The type is tested before get<std::string>(), which throws on another type; the client would
  // then see a 500 instead of this 400. The same order is kept for the fields below.
  if (id == j.end() || !id->is_string() || !IsUuid(id->get<std::string>()))
    return Refuse(res, 400, "\"device_id\" must be a UUID text");
  const auto package = j.find("package");
  if (package == j.end() || !package->is_string() || package->get<std::string>().empty() ||
      package->get<std::string>().size() > 200)
    return Refuse(res, 400, "\"package\" must be an application id");
  const auto gold = j.find("gold_coin");
  // A number held as floating point is refused even when it is whole, such as 250.0.
  if (gold == j.end() || !gold->is_number_integer() || gold->get<long long>() < 0)
    return Refuse(res, 400, "\"gold_coin\" must be a whole number of cents from 0");
  if (!devices.Register(id->get<std::string>(), package->get<std::string>(), gold->get<long long>(),
                        error)) {
    // SQLite's own reason goes to the server's log, and the client gets a general text.
    std::fprintf(stderr, "drelmoor-rewards: cannot record a device: %s\n", error.c_str());
    return Refuse(res, 500, "the device could not be recorded");
  }
  Answer(res, 200, {{"code", 1}});
}

}  // namespace

// Dashes belong at indexes 8, 13, 18 and 23, which gives groups of 8, 4, 4, 4 and 12 hex digits.
// Either letter case passes, and the version and variant digits are not examined.
bool IsUuid(const std::string& text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

void Route(httplib::Server& server, const RewardTables& tables, DeviceStore& devices,
           CorsPolicy cors) {
  server.set_payload_max_length(kMaxRequestBody);
  InstallCors(server, std::move(cors));
  server.Post("/v3/user", [&devices](const httplib::Request& req, httplib::Response& res) {
    HandleUser(req, res, devices);
  });
  // The pattern captures a single path segment, so an id with a slash after it does not match this
  // route.
  server.Get(R"(/v3/package/([^/]+))",
             [&tables](const httplib::Request& req, httplib::Response& res) {
               if (req.matches[1] != tables.package) return Refuse(res, 404, "unknown package");
               Answer(res, 200, tables.StatusAnswer());
             });
  // Gives a JSON body to errors the library raises by itself, such as 404 for an unmatched path or
  // 413 for a body over kMaxRequestBody. Refusals from the handlers above already have a body and
  // keep their reason.
  server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // Routes that exist set their own body.
    if (res.body.empty())
      Refuse(res, res.status, res.status == 413 ? "the request is too large" : "no such route");
  });
  // Catches what a handler throws, so the client still gets a JSON answer; the exception's text is
  // not passed on.
  server.set_exception_handler(
      [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Refuse(res, 500, "the request could not be answered");
      });
}

}  // namespace rewards
