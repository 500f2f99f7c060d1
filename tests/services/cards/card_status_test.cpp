// What the bonus attempt does with answers that are not what the protocol says: over real HTTP
// from a peer on loopback, and as a table of mutated answers. None may crash or offer anything,
// and each leaves one line in the log.

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "cards_fixture.h"
#include "services/cards/card_status.h"
#include "support/loopback_server.h"

namespace drelmoor {
namespace {

using drelmoor::testing::ClosingPort;
using drelmoor::testing::LoopbackServer;

// Both tests feed the bonus attempt broken status answers and check that no offer comes from them.
// The first goes through the curl client to a loopback server with one path per fault, and runs
// frames until each request has ended. The second skips the network: it hands randomly damaged
// text straight to `OnStatus` and uses `ReadCardStatus` as the judge of whether an offer was
// justified.
TEST_F(CardsTest, BadAnswersFromARealPeerOfferNothing) {
  LoopbackServer peer;
  auto& s = peer.server();
  // The handler runs later on the server's side, so it captures the text and the status by value.
  auto body = [&s](const std::string& path, std::string text, int status = 200) {
    s.Get(path, [text, status](const httplib::Request&, httplib::Response& a) {
      a.status = status;
      a.set_content(text, "application/json");
    });
  };
  const std::string good = Status(100, 0);
  body("/garbage/v3/package/com.drelmoor.game", "\x01\xfe\xffnot json at all");
  body("/truncated/v3/package/com.drelmoor.game", good.substr(0, good.size() / 2));
  // Leading blanks are legal JSON and a good answer follows them, so it is the size, 10 << 20 or
  // 10485760 extra bytes, that has to get this answer refused.
  body("/huge/v3/package/com.drelmoor.game", std::string(10 << 20, ' ') + good);
  // The brackets balance, so the fault is the depth: a parser that recursed once per level would
  // need 100000 nested calls.
  body("/deep/v3/package/com.drelmoor.game", std::string(100000, '[') + std::string(100000, ']'));
  body("/code/v3/package/com.drelmoor.game", R"({"code": "1", "is_open": true})");
  body("/probability/v3/package/com.drelmoor.game",
       R"({"code": 1, "is_open": true, "probability": [], "limit": 0,
           "reward": {"value": {"1": 1}}})");
  body("/limit/v3/package/com.drelmoor.game",
       R"({"code": 1, "is_open": true, "probability": {"value": {"1": 100}}, "limit": -5,
           "reward": {"value": {"1": 1}}})");
  body("/reward/v3/package/com.drelmoor.game",
       R"({"code": 1, "is_open": true, "probability": {"value": {"1": 100}}, "limit": 0,
           "reward": {"value": {"1": "x"}}})");
  body("/500/v3/package/com.drelmoor.game", "oops", 500);
  s.Get("/drip/v3/package/com.drelmoor.game", [&peer](const httplib::Request&,
                                                      httplib::Response& a) {
    // Sends one blank every 100 ms without ever finishing. The connection is never idle, so it
    // takes a limit on the total time to end the request; `stopping()` lets the handler finish
    // when the server shuts down.
    a.set_chunked_content_provider("application/json", [&peer](size_t, httplib::DataSink& sink) {
      if (peer.stopping()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      sink.write(" ", 1);
      return true;
    });
  });
  peer.Start();
  ClosingPort closing;

  engine::HttpLimits quick;
  // One second for a whole request is well inside the five seconds the loop below waits, so the
  // slow answer ends by its own timeout.
  quick.totalTimeout = 1;
  // This replaces the fixture's `HeldHttp`, so `http_` must not be used from here on. Answers are
  // posted to the engine and need `Frame()` to be delivered.
  e.http(engine::MakeCurlHttpClient(quick, [this](auto fn) { e.Post(std::move(fn)); }));

  struct Case {
    const char* name;
    std::string base;
  };
  std::vector<Case> cases = {{"garbage", peer.url("/garbage")},
                             {"truncated", peer.url("/truncated")},
                             {"10 MB", peer.url("/huge")},
                             {"nested 100000 deep", peer.url("/deep")},
                             {"code a text", peer.url("/code")},
                             {"probability an array", peer.url("/probability")},
                             {"limit below 0", peer.url("/limit")},
                             {"reward a text", peer.url("/reward")},
                             // A Get returns any status's body; this one is not JSON.
                             {"status 500", peer.url("/500")},
                             {"slow drip", peer.url("/drip")},
                             {"closed connection", closing.url()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    e.settings().Set("cards.baseUrl", "\"" + c.base + "\"");
    // `LogLines` counts from the start of the test, so the difference isolates the one line this
    // case may add.
    const int before = LogLines("GPCBonus");
    bonus_->gameObject()->SetActive(true);
    bonus_->Open();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (e.http().pending() > 0 && std::chrono::steady_clock::now() < end) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(e.http().pending(), 0u);
    EXPECT_FALSE(bonusShown());
    EXPECT_FALSE(limitShown());
    EXPECT_EQ(LogLines("GPCBonus") - before, 1);
  }
  EXPECT_FLOAT_EQ(GPCard::Gold(), 0);
}

// Answers made from good ones by random cuts, insertions, swaps and type changes; none may crash,
// and an offer is made only from an answer that reads as well formed.
TEST_F(CardsTest, MutatedAnswersNeverCrashTheAttempt) {
  const std::vector<std::string> seeds = {Status(100, 0, R"({"1": 0.5, "2": 1})"),
                                          Status(100, 2, R"({"1": 3})"),
                                          R"({"code": 1, "is_open": true})", R"({"code": 0})"};
  // Fragments that unbalance the structure or change a value's type; 1e400 is too large for a
  // double.
  const std::vector<std::string> pieces = {"{",  "}",  "[",       "]",    ",",    ":",
                                           "\"", "-1", "1e400",   "null", "true", "\"x\"",
                                           "[]", "{}", "\\u0000", "0.5"};
  // A fixed seed makes a failing run repeatable with the same standard library.
  std::mt19937 rng(1234);
  // `n` must be at least 1, since `n - 1` would wrap around at 0. That is why the edit loop below
  // stops as soon as the text is empty.
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  int offers = 0;
  for (int i = 0; i < 4000; ++i) {
    std::string s = seeds[pick(seeds.size())];
    const int edits = 1 + static_cast<int>(pick(4));
    for (int k = 0; k < edits && !s.empty(); ++k) {
      const size_t at = pick(s.size());
      switch (pick(5)) {
        case 0:
          // The count may run past the end; `erase` then removes just what is left.
          s.erase(at, 1 + pick(8));
          break;
        case 1:
          s.insert(at, pieces[pick(pieces.size())]);
          break;
        case 2:
          s[at] = static_cast<char>(pick(256));
          break;
        case 3:
          s = s.substr(0, at);
          break;
        default:
          // Repeats up to 15 characters in place, which can produce duplicate keys or doubled
          // punctuation.
          s.insert(at, s.substr(at, pick(16)));
          break;
      }
    }
    // Gives 0 to 14 attempts made today, while the chance table from `Status` covers attempts 1 to
    // 11, so counts beyond its end are tried too.
    PresetToday(static_cast<int>(pick(15)));
    // Hides the popup left by an earlier round, so `bonusShown()` below speaks for this answer
    // alone.
    bonus_->gameObject()->SetActive(false);
    bonus_->OnStatus({true, 200, s, ""});
    CardStatus read;
    std::string error;
    const bool wellFormed = ReadCardStatus(s, read, error);
    if (bonusShown()) {
      ++offers;
      // The check runs one way: an offer requires a well-formed answer, but a well-formed answer
      // need not lead to an offer, for example when the daily limit is used up.
      EXPECT_TRUE(wellFormed) << s;
      EXPECT_GE(bonus_->currGold, 0) << s;
    }
    EXPECT_GE(GPCard::TodayCount(), 0);
  }
  // The table is not all noise: some answers still make offers.
  EXPECT_GT(offers, 0);
}

}  // namespace
}  // namespace drelmoor
