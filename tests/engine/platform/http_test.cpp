// The HTTP client against real peers on loopback: the requests it sends, the answers it hands
// back on the frame thread, its limits, and quitting with requests still running.

#include "engine/platform/http.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/curl_library.h"
#include "engine/platform/http_helper.h"
#include "engine/platform/json_read.h"
#include "support/loopback_server.h"
#include "support/test_files.h"

namespace engine {
namespace {

using drelmoor::testing::ClosingPort;
using drelmoor::testing::LoopbackServer;
using Clock = std::chrono::steady_clock;

// Gives each test an engine whose client has one-second limits, well inside the five seconds the
// helpers wait. Answers go through Engine::Post, so callbacks run while the test steps frames and
// need no locking.
class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HttpLimits limits;
    limits.connectTimeout = 1;
    limits.totalTimeout = 1;
    engine_.http(MakeCurlHttpClient(limits, [this](auto fn) { engine_.Post(std::move(fn)); }));
  }

  // Frames until `answered` holds or `seconds` of real time have gone.
  template <class Pred>
  bool FramesUntil(Pred answered, double seconds = 5) {
    // The deadline is in real time because the peers are real; the engine clock moves a 60th of a
    // second per frame however long that frame took. The short sleep leaves processor time for the
    // network and server threads.
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!answered()) {
      if (Clock::now() > end) return false;
      engine_.Step(1 / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Sends and frames until the answer is there.
  HttpResponse Exchange(HttpRequest r) {
    std::optional<HttpResponse> got;
    engine_.http().Send(std::move(r), [&](const HttpResponse& a) { got = a; });
    // Callers may rely on Send returning before their callback runs, even when the request fails
    // at once.
    EXPECT_FALSE(got) << "an answer inside Send";
    EXPECT_TRUE(FramesUntil([&] { return got.has_value(); }));
    return got.value_or(HttpResponse{});
  }

  Engine engine_;
};

TEST_F(HttpTest, PostSendsTheJsonWithItsHeadersAndReturnsTheBody) {
  LoopbackServer peer;
  httplib::Headers seen;
  std::string body;
  peer.server().Post("/v3/user", [&](const httplib::Request& q, httplib::Response& a) {
    seen = q.headers;
    body = q.body;
    a.set_content("{\"code\":1}", "application/json");
  });
  peer.Start();
  HttpHelper::userAgent = "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 5.2; test)";
  std::optional<HttpResponse> got;
  // The two escaped bytes are one UTF-8 letter; the peer must receive them unchanged.
  HttpHelper::Post(peer.url("/v3/user"), "{\"device_id\":\"\xc3\xa9\"}",
                   [&](const HttpResponse& a) { got = a; });
  ASSERT_TRUE(FramesUntil([&] { return got.has_value(); }));
  EXPECT_TRUE(got->ok) << got->error;
  EXPECT_EQ(got->body, "{\"code\":1}");
  EXPECT_EQ(body, "{\"device_id\":\"\xc3\xa9\"}");
  auto header = [&](const char* n) {
    auto it = seen.find(n);
    return it == seen.end() ? std::string("<none>") : it->second;
  };
  EXPECT_EQ(header("Content-Type"), "application/json");
  EXPECT_EQ(header("Accept"), "*/*");
  EXPECT_EQ(header("User-Agent"), HttpHelper::userAgent);
  EXPECT_EQ(header("Connection"), "close");
  EXPECT_EQ(header("Expect"), "<none>");
  EXPECT_EQ(header("Referer"), "<none>");
}

TEST_F(HttpTest, AnErrorStatusFailsAPostButAGetReturnsItsBody) {
  LoopbackServer peer;
  auto fail = [](const httplib::Request&, httplib::Response& a) {
    a.status = 500;
    a.set_content("down", "text/plain");
  };
  peer.server().Post("/x", fail);
  peer.server().Get("/x", fail);
  peer.Start();
  HttpRequest post;
  post.method = "POST";
  post.url = peer.url("/x");
  // This flag, not the method, decides how the 500 is treated: the GET below leaves it at its
  // default and gets the same answer as ok, with its body.
  post.failOnErrorStatus = true;
  const HttpResponse p = Exchange(post);
  EXPECT_FALSE(p.ok);
  EXPECT_EQ(p.status, 500);
  EXPECT_NE(p.error.find("500"), std::string::npos);
  HttpRequest get;
  get.url = peer.url("/x");
  const HttpResponse g = Exchange(get);
  EXPECT_TRUE(g.ok);
  EXPECT_EQ(g.body, "down");
}

TEST_F(HttpTest, RedirectsAreFollowed) {
  LoopbackServer peer;
  peer.server().Get("/old",
                    [](const httplib::Request&, httplib::Response& a) { a.set_redirect("/new"); });
  peer.server().Get("/new", [](const httplib::Request&, httplib::Response& a) {
    a.set_content("here", "text/plain");
  });
  peer.Start();
  HttpRequest r;
  r.url = peer.url("/old");
  EXPECT_EQ(Exchange(r).body, "here");
}

// Failures that end with a reason and no body: too large, too slow, no peer, a dropped
// connection, an address that is not the web.
TEST_F(HttpTest, TransportFailuresEndWithAReason) {
  LoopbackServer peer;
  // 10 << 20 is 10,485,760 bytes, more than the client accepts for one body.
  peer.server().Get("/huge", [](const httplib::Request&, httplib::Response& a) {
    a.set_content(std::string(10 << 20, 'x'), "text/plain");
  });
  peer.server().Get("/drip", [&peer](const httplib::Request&, httplib::Response& a) {
    // One byte every 100 ms keeps the connection busy without end, so only the limit on the whole
    // request can stop it. Returning false once the peer is stopping ends the stream, so that the
    // handler does not outlast the test.
    a.set_chunked_content_provider("application/json", [&peer](size_t, httplib::DataSink& sink) {
      if (peer.stopping()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      sink.write("{", 1);
      return true;
    });
  });
  peer.Start();
  ClosingPort closing;
  // Started only to be given a port and then stopped, so that nothing listens there; the address
  // is taken while the port is still known.
  LoopbackServer gone;
  gone.Start();
  const std::string nobody = gone.url("/x");
  gone.Stop();

  const struct {
    const char* name;
    std::string url;
  } cases[] = {{"10 MB body", peer.url("/huge")},
               {"slow drip", peer.url("/drip")},
               {"closed connection", closing.url("/x")},
               {"no server", nobody},
               {"a file address", "file:///etc/hostname"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HttpRequest r;
    r.url = c.url;
    const auto start = Clock::now();
    const HttpResponse a = Exchange(r);
    EXPECT_FALSE(a.ok);
    EXPECT_FALSE(a.error.empty());
    // Holds for the drip too, where part of a body had already arrived: a failed request hands
    // over no partial data.
    EXPECT_TRUE(a.body.empty());
    // The whole-request limit holds (with room for a busy machine).
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(4));
  }
}

// A certificate for 127.0.0.1 that no authority signed.
struct SelfSigned {
  // Issuer and subject are the same name and the certificate is signed with its own key. It is
  // valid for 3600 s from now, so its dates give no reason to refuse it. Signing comes last
  // because the signature covers the fields set before it.
  SelfSigned() {
    key = EVP_RSA_gen(2048);
    cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
  }
  ~SelfSigned() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
};

TEST_F(HttpTest, AnHttpsPeerWithAnUntrustedCertificateIsRefused) {
  // Declared before the server that uses its key and certificate, so it is destroyed after it.
  SelfSigned id;
  httplib::SSLServer tls(id.cert, id.key);
  ASSERT_TRUE(tls.is_valid());
  bool reached = false;
  tls.Get("/x", [&](const httplib::Request&, httplib::Response& a) {
    reached = true;
    a.set_content("secret", "text/plain");
  });
  const int port = tls.bind_to_any_port("127.0.0.1");
  std::thread serve([&] { tls.listen_after_bind(); });
  HttpRequest r;
  // The upper-case scheme must be accepted as well: the error checked below has to come from the
  // certificate, not from the address.
  r.url = "HTTPS://127.0.0.1:" + std::to_string(port) + "/x";
  const HttpResponse a = Exchange(r);
  // The server thread may write reached, so it is joined before the flag is read.
  tls.stop();
  serve.join();
  EXPECT_FALSE(a.ok);
  EXPECT_FALSE(reached);
  EXPECT_NE(a.error.find("certificate"), std::string::npos) << a.error;
}

TEST_F(HttpTest, FramesRunWhileRequestsWaitAndQuitCancelsThem) {
  LoopbackServer peer;
  peer.server().Get("/slow", [&peer](const httplib::Request&, httplib::Response& a) {
    // 50 waits of 20 ms hold each answer back for about a second, unless the peer is being
    // stopped.
    for (int i = 0; i < 50 && !peer.stopping(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    a.set_content("late", "text/plain");
  });
  peer.Start();
  HttpLimits patient;
  // The fixture's limit of one second could end these requests by itself; with ten, only the quit
  // can.
  patient.totalTimeout = 10;
  engine_.http(MakeCurlHttpClient(patient, [this](auto fn) { engine_.Post(std::move(fn)); }));
  int answers = 0;
  for (int i = 0; i < 10; ++i) {
    HttpRequest r;
    r.url = peer.url("/slow");
    engine_.http().Send(r, [&](const HttpResponse&) { ++answers; });
  }
  EXPECT_EQ(engine_.http().pending(), 10u);
  for (int i = 0; i < 5; ++i) engine_.Step(1 / 60.0f);
  EXPECT_EQ(answers, 0);

  const auto start = Clock::now();
  engine_.NotifyQuit();
  // Less than the second the handler takes, so a quit that waited for the answers would fail here.
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(900));
  EXPECT_EQ(engine_.http().pending(), 0u);
  // Later requests fail at once, and nothing answered after the quit reaches the game.
  bool refused = false;
  engine_.http().Send(HttpRequest{}, [&](const HttpResponse&) { refused = true; });
  // An answer posted to the engine arrives only when frames run, so these give a late one its
  // chance to show up.
  for (int i = 0; i < 5; ++i) engine_.Step(1 / 60.0f);
  EXPECT_EQ(answers, 0);
  EXPECT_FALSE(refused);
}

// Without its library the client answers every request with the reason, logged once, and
// quits as it would with the library.
TEST_F(HttpTest, WithoutTheLibraryEveryRequestFailsWithTheReason) {
  // Opened before the client is made, so the message is caught whether the library is tried at
  // creation or at the first request.
  drelmoor::testing::LogCapture log(drelmoor::testing::FreshDir());
  engine_.http(MakeCurlHttpClient(HttpLimits{}, [this](auto fn) { engine_.Post(std::move(fn)); },
                                  "libdrelmoor-no-such-curl.so.4"));
  std::vector<HttpResponse> answers;
  for (int i = 0; i < 3; ++i) {
    HttpRequest r;
    r.url = "http://127.0.0.1:1/x";
    engine_.http().Send(r, [&](const HttpResponse& a) { answers.push_back(a); });
  }
  ASSERT_TRUE(FramesUntil([&] { return answers.size() == 3; }));
  for (const HttpResponse& a : answers) {
    EXPECT_FALSE(a.ok);
    EXPECT_NE(a.error.find("libdrelmoor-no-such-curl.so.4"), std::string::npos) << a.error;
  }
  EXPECT_EQ(engine_.http().pending(), 0u);
  // A later request is answered too, and the client shuts down at once.
  std::optional<HttpResponse> later;
  // Even an empty request gets its answer by callback here, unlike one sent after the quit in the
  // test above.
  engine_.http().Send(HttpRequest{}, [&](const HttpResponse& a) { later = a; });
  ASSERT_TRUE(FramesUntil([&] { return later.has_value(); }));
  EXPECT_FALSE(later->ok);
  engine_.http().Shutdown();
  EXPECT_EQ(log.Count("libdrelmoor-no-such-curl.so.4"), 1u) << "logged once";
}

// Every function the client calls is there in the library the game loads.
TEST(CurlLibraryTest, TheGamesLibraryHasEveryFunctionAndAMissingOneSaysSo) {
  std::string error;
  const CurlLibrary* curl = Curl(error);
  ASSERT_NE(curl, nullptr) << error;
// The list macro applies this check to each function name it holds, so a function added to the
// list is checked without a change here, and #name puts the missing one in the failure message.
#define DRELMOOR_CURL_BOUND(name) EXPECT_NE(curl->name, nullptr) << #name;
  DRELMOOR_CURL_FUNCTIONS(DRELMOOR_CURL_BOUND)
#undef DRELMOOR_CURL_BOUND
  EXPECT_NE(curl->version_info(CURLVERSION_NOW), nullptr);
  EXPECT_EQ(Curl(error), curl) << "loaded once";

  // The library already loaded does not stand in for another name: each of these calls returns
  // null and replaces the error text with its own reason.
  EXPECT_EQ(Curl(error, "libdrelmoor-no-such-curl.so.4"), nullptr);
  EXPECT_NE(error.find("cannot load libdrelmoor-no-such-curl.so.4"), std::string::npos) << error;
  // A library that is not libcurl names the first function it lacks.
  EXPECT_EQ(Curl(error, "libz.so.1"), nullptr);
  EXPECT_EQ(error, "libz.so.1 has no function curl_global_init");
}

TEST(JsonReadTest, ReadsJsonWithinItsNestingLimit) {
  nlohmann::json out;
  std::string error;
  // Object, array and inner object make three levels, exactly the limit passed. The brackets
  // inside the strings must not count, or this text would be refused.
  EXPECT_TRUE(ReadJson(R"({"a": ["[[[[", {"b": "}}}"}]})", out, error, 3)) << error;
  EXPECT_EQ(out["a"][1]["b"], "}}}");

  const struct {
    const char* name;
    std::string text;
  } bad[] = {{"too deep", std::string(100000, '[') + std::string(100000, ']')},
             {"truncated", R"({"code": 1, "is_open": tr)"},
             {"garbage", "\x01\xff<html>"},
             {"empty", ""}};
  for (const auto& c : bad) {
    SCOPED_TRACE(c.name);
    // Cleared so that the reason left by the previous case cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(ReadJson(c.text, out, error));
    EXPECT_FALSE(error.empty());
    // The first case starts with the value parsed above still in out, so a failed read has to
    // reset it rather than leave old data behind.
    EXPECT_TRUE(out.is_null());
  }
}

}  // namespace
}  // namespace engine
