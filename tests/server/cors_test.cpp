// Browser pages reaching the reward server from another origin, over real HTTP on loopback:
// preflights, the origin named on answers, and pages the server refuses.

#include "cors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "reward_server.h"
#include "support/loopback_server.h"

namespace rewards {
namespace {

using drelmoor::testing::LoopbackServer;

// Runs the reward server on loopback and sends it the requests a browser page would, with an
// Origin header and, for preflights, the method and headers the page wants to use. A fixture test
// first calls Serve with a CorsPolicy, which sets up tables, device store and routes and starts
// the server; clients then connect to its port. Allowed preflights get 204 and the page's origin,
// while refused pages get 403. The last test checks the parsing of origins without a server.
constexpr const char* kTables = R"({"is_open": true, "limit": 0, "reward": {"1": 0.5},
  "probability": {"1": 1, "2": 1, "3": 1, "4": 1, "5": 1, "6": 1, "7": 1, "8": 1, "9": 1,
                  "10": 1, "11": 1}})";
constexpr const char* kPage = "http://127.0.0.1:8080";
constexpr const char* kDevice = "0f8fad5b-d9cb-469f-a165-70867728950e";

std::string Registration() {
  return nlohmann::json{{"device_id", kDevice}, {"package", "com.drelmoor.game"}, {"gold_coin", 0}}
      .dump();
}

class CorsTest : public ::testing::Test {
 protected:
  // Call this before Client or Preflight, which read the port from peer_, null until then.
  void Serve(CorsPolicy policy) {
    std::string error;
    ASSERT_TRUE(ParseTables(kTables, tables_, error)) << error;
    // A store in memory starts without devices in each test, which the device counts below rely
    // on.
    ASSERT_TRUE(devices_.Open(":memory:", error)) << error;
    peer_ = std::make_unique<LoopbackServer>();
    Route(peer_->server(), tables_, devices_, std::move(policy));
    peer_->Start();
  }
  httplib::Client Client() { return httplib::Client("127.0.0.1", peer_->port()); }

  // Imitates the OPTIONS request a browser sends by itself before certain cross-origin requests,
  // naming the method and headers that are to follow.
  httplib::Result Preflight(const std::string& origin, const std::string& method,
                            const std::string& headers) {
    return Client().Options("/v3/user", {{"Origin", origin},
                                         {"Access-Control-Request-Method", method},
                                         {"Access-Control-Request-Headers", headers}});
  }

  RewardTables tables_;
  DeviceStore devices_;
  // Declared last and so destroyed first, before the tables and the store that were given to its
  // routes.
  std::unique_ptr<LoopbackServer> peer_;
};

TEST_F(CorsTest, ALoopbackPageIsAllowedWhatTheGameSends) {
  Serve(CorsPolicy::Loopback());
  // The requested names may differ from the allowed ones in case and order, and the list may be
  // empty.
  for (const char* headers : {"content-type", "Accept, Content-Type", ""}) {
    SCOPED_TRACE(headers);
    auto res = Preflight(kPage, "POST", headers);
    // The result is empty when no response came, so this must hold before its fields are read.
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 204);
    EXPECT_EQ(res->get_header_value("Access-Control-Allow-Origin"), kPage);
    EXPECT_EQ(res->get_header_value("Access-Control-Allow-Methods"), "GET, POST");
    EXPECT_EQ(res->get_header_value("Access-Control-Allow-Headers"), "Content-Type, Accept");
    EXPECT_FALSE(res->has_header("Access-Control-Allow-Credentials"));
  }

  // The requests themselves, and an error answer too, name the page's origin.
  auto c = Client();
  // Another host name and port than kPage: the answer must repeat the origin of the asking page,
  // not a fixed one.
  auto status = c.Get("/v3/package/com.drelmoor.game", {{"Origin", "http://localhost:5173"}});
  ASSERT_TRUE(status);
  EXPECT_EQ(status->status, 200);
  EXPECT_EQ(status->get_header_value("Access-Control-Allow-Origin"), "http://localhost:5173");
  // The answer depends on the Origin header, and Vary keeps a cache from reusing it for another
  // page.
  EXPECT_EQ(status->get_header_value("Vary"), "Origin");
  auto user = c.Post("/v3/user", {{"Origin", kPage}}, Registration(), "application/json");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->status, 200);
  EXPECT_EQ(devices_.DeviceCount(), 1);
  // Malformed JSON gives 400. Without the origin on that answer, the browser would hide the error
  // from the page's script.
  auto bad = c.Post("/v3/user", {{"Origin", kPage}}, "{", "application/json");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->status, 400);
  EXPECT_EQ(bad->get_header_value("Access-Control-Allow-Origin"), kPage);

  // The desktop game sends no Origin and gets no CORS headers.
  auto plain = c.Get("/v3/package/com.drelmoor.game");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->status, 200);
  EXPECT_FALSE(plain->has_header("Access-Control-Allow-Origin"));
}

TEST_F(CorsTest, RefusesOtherPagesMethodsAndHeaders) {
  Serve(CorsPolicy::Loopback());
  const struct {
    const char* name;
    const char* origin;
    const char* method;
    const char* headers;
  } cases[] = {
      {"another host", "http://example.com:8080", "POST", "content-type"},
      {"a loopback look-alike", "http://127.0.0.1.example.com", "POST", "content-type"},
      {"a loopback address with a path", "http://127.0.0.1:8080/x", "POST", "content-type"},
      {"a file page", "null", "GET", ""},
      {"another method", kPage, "DELETE", ""},
      {"a header the game never sends", kPage, "POST", "content-type, x-token"},
      {"cookies", kPage, "POST", "cookie"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    auto res = Preflight(k.origin, k.method, k.headers);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 403);
    EXPECT_FALSE(res->has_header("Access-Control-Allow-Origin"));
    EXPECT_FALSE(res->has_header("Access-Control-Allow-Headers"));
  }

  // A page elsewhere reads nothing and registers nothing, even without a preflight.
  auto c = Client();
  auto status = c.Get("/v3/package/com.drelmoor.game", {{"Origin", "http://example.com"}});
  ASSERT_TRUE(status);
  EXPECT_EQ(status->status, 403);
  // "probability" is a key in kTables, so its absence shows that the refusal does not carry the
  // tables.
  EXPECT_EQ(status->body.find("probability"), std::string::npos);
  // Browsers send a text/plain POST without a preflight, so the server has to refuse the request
  // itself. The count of 0 shows that nothing was registered.
  auto user = c.Post("/v3/user", {{"Origin", "http://example.com"}}, Registration(), "text/plain");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->status, 403);
  EXPECT_EQ(devices_.DeviceCount(), 0);
}

TEST_F(CorsTest, GivenOriginsReplaceTheLoopbackPages) {
  CorsPolicy policy;
  std::string error;
  // The second origin is given in mixed case but must match the lower-case form used below.
  ASSERT_TRUE(
      CorsPolicy::FromList({"http://192.168.1.20:8080", "https://Play.Example.com"}, policy, error))
      << error;
  Serve(policy);
  for (const char* allowed : {"http://192.168.1.20:8080", "https://play.example.com"}) {
    auto res = Preflight(allowed, "POST", "content-type");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 204) << allowed;
    EXPECT_EQ(res->get_header_value("Access-Control-Allow-Origin"), allowed);
  }
  // kPage is refused because a given list replaces the loopback pages. The other two differ from a
  // listed origin only in port or in scheme.
  for (const char* refused : {kPage, "http://192.168.1.20:8081", "http://play.example.com"}) {
    auto res = Preflight(refused, "POST", "content-type");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 403) << refused;
  }

  // An empty list is valid and allows no loopback page either.
  CorsPolicy none;
  ASSERT_TRUE(CorsPolicy::FromList({}, none, error));
  EXPECT_FALSE(none.Allows(kPage));
}

TEST(CorsOriginTest, AnOriginIsASchemeAHostAndAPort) {
  // The port may be left out, and an IPv6 host stands in brackets.
  for (const char* good :
       {"http://127.0.0.1:8080", "https://play.example.com", "http://[::1]:80", "http://localhost"})
    EXPECT_TRUE(IsOrigin(good)) << good;
  // Even a lone trailing slash counts as a path and is refused, as are a user name, a space in the
  // host and the ports 0 and 99999.
  for (const char* bad : {"*", "null", "", "127.0.0.1:8080", "ftp://example.com",
                          "http://example.com/", "http://example.com:0", "http://example.com:99999",
                          "http://exa mple.com", "http://", "http://user@example.com"})
    EXPECT_FALSE(IsOrigin(bad)) << bad;
  CorsPolicy p;
  std::string error;
  // One bad entry fails the whole list, and the error quotes that entry.
  EXPECT_FALSE(CorsPolicy::FromList({"http://ok.example", "*"}, p, error));
  EXPECT_NE(error.find("\"*\""), std::string::npos) << error;
}

}  // namespace
}  // namespace rewards
