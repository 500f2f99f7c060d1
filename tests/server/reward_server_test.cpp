// The reward server's routes over real HTTP on loopback, and the reading of its tables.

#include "reward_server.h"

#include <gtest/gtest.h>

#include <string>

#include "support/loopback_server.h"

namespace rewards {
namespace {

using drelmoor::testing::LoopbackServer;

// Both suites start from this text: the server fixture serves it as parsed, and the shape test
// edits copies of it one value at a time, so it has to stay valid itself. The probability keys run
// from 1 to 11 without a gap.
constexpr const char* kTables = R"({
  "is_open": true,
  "probability": {"1": 100, "2": 90, "3": 80, "4": 70, "5": 60, "6": 50, "7": 40, "8": 30,
                  "9": 20, "10": 10, "11": 5},
  "limit": 3,
  "reward": {"1": 0.5, "2": 1.25}
})";

class RewardServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(ParseTables(kTables, tables_, error)) << error;
    ASSERT_TRUE(devices_.Open(":memory:", error)) << error;
    // The routes are set before the server starts, with the tables already parsed and the store
    // open; a failed ASSERT above leaves SetUp before the server is started.
    Route(peer_.server(), tables_, devices_);
    peer_.Start();
  }

  httplib::Client Client() { return httplib::Client("127.0.0.1", peer_.port()); }

  RewardTables tables_;
  DeviceStore devices_;
  // Declared last and so destroyed first: the server is gone before the tables and the store that
  // its routes were given.
  LoopbackServer peer_;
};

TEST_F(RewardServerTest, AnswersTheStatusAndTablesOfItsPackage) {
  auto c = Client();
  auto res = c.Get("/v3/package/com.drelmoor.game");
  // A Result without a response tests false, and reading `res->status` from it would not be valid,
  // so this check has to stop the test.
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  const auto j = nlohmann::json::parse(res->body);
  EXPECT_EQ(j["code"], 1);
  EXPECT_EQ(j["is_open"], true);
  EXPECT_EQ(j["limit"], 3);
  EXPECT_EQ(j["probability"]["value"].size(), 11u);
  EXPECT_EQ(j["probability"]["value"]["11"], 5.0);
  EXPECT_EQ(j["reward"]["value"]["2"], 1.25);

  res = c.Get("/v3/package/com.other.game");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 404);
  EXPECT_EQ(nlohmann::json::parse(res->body)["code"], 0);
}

TEST_F(RewardServerTest, RecordsARegistrationAndItsLatestBalance) {
  auto c = Client();
  const std::string id = "0f8fad5b-d9cb-469f-a165-70867728950e";
  // The same id registers twice, and the store must hold 125 and then 300, not the sum 425, with
  // one device counted at the end.
  for (int cents : {125, 300}) {
    const nlohmann::json body = {
        {"device_id", id}, {"package", "com.drelmoor.game"}, {"gold_coin", cents}};
    auto res = c.Post("/v3/user", body.dump(), "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200) << res->body;
    EXPECT_EQ(devices_.GoldCoin(id), cents);
  }
  EXPECT_EQ(devices_.DeviceCount(), 1);
}

TEST_F(RewardServerTest, RefusesMalformedRegistrationsAndGoesOn) {
  const std::string id = "0f8fad5b-d9cb-469f-a165-70867728950e";
  // The deeply nested body is balanced JSON of 60000 brackets and is still expected to give 400,
  // while the last body passes the size limit by a single byte and gets 413.
  const struct {
    const char* name;
    std::string body;
    int status;
  } cases[] = {
      {"garbage", "\x01\x02not json", 400},
      {"truncated", R"({"device_id": "0f8f)", 400},
      {"nested deep", std::string(30000, '[') + std::string(30000, ']'), 400},
      {"an array", "[1, 2]", 400},
      {"no device id", R"({"package": "com.drelmoor.game", "gold_coin": 1})", 400},
      {"not a uuid",
       R"({"device_id": "x'; DROP TABLE devices;--", "package": "p", "gold_coin": 1})", 400},
      {"device id a number", R"({"device_id": 5, "package": "p", "gold_coin": 1})", 400},
      {"gold a text", R"({"device_id": ")" + id + R"(", "package": "p", "gold_coin": "1"})", 400},
      {"gold a fraction", R"({"device_id": ")" + id + R"(", "package": "p", "gold_coin": 1.5})",
       400},
      {"gold below 0", R"({"device_id": ")" + id + R"(", "package": "p", "gold_coin": -5})", 400},
      {"no package", R"({"device_id": ")" + id + R"(", "gold_coin": 1})", 400},
      {"too large", std::string(kMaxRequestBody + 1, ' '), 413},
  };
  auto c = Client();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    auto res = c.Post("/v3/user", k.body, "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, k.status);
    // With exceptions off, a reply that is not JSON does not throw while it is parsed; the default
    // of -1 below keeps a missing code from passing as 0.
    const auto j = nlohmann::json::parse(res->body, nullptr, false);
    EXPECT_EQ(j.value("code", -1), 0);
  }
  EXPECT_EQ(devices_.DeviceCount(), 0);
  auto res = c.Get("/v3/package/com.drelmoor.game");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
}

TEST(RewardTablesTest, RefusesTablesOutOfShape) {
  nlohmann::json good = nlohmann::json::parse(kTables);
  RewardTables t;
  std::string error;
  ASSERT_TRUE(ParseTables(good.dump(), t, error)) << error;

  const struct {
    const char* name;
    const char* pointer;
    nlohmann::json value;
  } cases[] = {
      {"open not a flag", "/is_open", 1},
      {"limit below 0", "/limit", -5},
      {"limit a text", "/limit", "3"},
      {"a chance above 100", "/probability/3", 101},
      {"a chance a text", "/probability/3", "x"},
      {"a key not a number", "/reward/x", 1},
      {"a gap in the keys", "/reward/4", 1},
      {"a negative reward", "/reward/1", -1},
      {"a reward table not an object", "/reward", nlohmann::json::array()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::json bad = good;
    // A JSON pointer to a key that does not exist adds it, so "/reward/4" beside keys 1 and 2
    // leaves 3 missing, while a pointer to an existing key replaces its value.
    bad[nlohmann::json::json_pointer(c.pointer)] = c.value;
    error.clear();
    EXPECT_FALSE(ParseTables(bad.dump(), t, error));
    EXPECT_FALSE(error.empty());
  }
  nlohmann::json ten = good;
  // Keys 1 to 10 are still without a gap, so the refusal has to come from the missing eleventh
  // chance.
  ten["probability"].erase("11");
  EXPECT_FALSE(ParseTables(ten.dump(), t, error));
}

TEST(RewardTablesTest, TheShippedTablesLoad) {
  RewardTables t;
  std::string error;
  ASSERT_TRUE(LoadTables(DRELMOOR_REWARDS_TABLES, t, error)) << error;
  EXPECT_EQ(t.package, "com.drelmoor.game");
  EXPECT_EQ(t.probability.size(), 11u);
  EXPECT_FALSE(t.reward.empty());
}

}  // namespace
}  // namespace rewards
