// The desktop HTTP client: one worker thread drives every request through a libcurl multi
// handle, so ten slow requests cost the frame thread nothing and each keeps its own timeouts.
// The worker loads libcurl itself before its first transfer; requests sent meanwhile wait in
// its queue.

#include <SDL_thread.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/curl_library.h"
#include "engine/platform/http.h"

namespace engine {
namespace {

bool StartsWithHttps(const std::string& url) {
  static constexpr char kHttps[] = "https";
  if (url.size() < sizeof(kHttps) - 1) return false;
  for (size_t i = 0; i + 1 < sizeof(kHttps); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != kHttps[i]) return false;
  return true;
}

// Whether the TLS library checks revocation by itself (Schannel does; OpenSSL and its kin only
// with a stapled answer, which many servers do not send).
bool BackendChecksRevocation(const CurlLibrary& curl) {
  const curl_version_info_data* v = curl.version_info(CURLVERSION_NOW);
  return v && v->ssl_version && std::string(v->ssl_version).find("Schannel") != std::string::npos;
}

struct Transfer {
  HttpRequest request;
  HttpCallback done;
  HttpResponse response;
  const CurlLibrary* curl = nullptr;  // set with `easy`
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  size_t maxBody = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (headers) curl->slist_free_all(headers);
    if (easy) curl->easy_cleanup(easy);
  }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // The cap holds before anything is kept: a larger answer ends the transfer.
  if (t->response.body.size() + n > t->maxBody) {
    t->tooLarge = true;
    return 0;
  }
  t->response.body.append(data, n);
  return n;
}

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient(HttpLimits limits, std::function<void(std::function<void()>)> post,
                 std::string library)
      : limits_(limits), post_(std::move(post)), alive_(std::make_shared<std::atomic<bool>>(true)) {
    worker_ = std::thread([this, library = std::move(library)] {
      Run(library);
      // SDL keeps its error text per thread (a library that failed to load sets it); this
      // thread is not one of SDL's, so its copy is freed here as it ends.
      SDL_TLSCleanup();
    });
  }

  ~CurlHttpClient() override {
    Shutdown();
    if (multi_) curl_->multi_cleanup(multi_);
  }

  void Send(HttpRequest request, HttpCallback done) override {
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->done = std::move(done);
    t->maxBody = limits_.maxBody;
    {
      std::lock_guard lock(mutex_);
      if (!stopping_) {
        ++pending_;
        incoming_.push_back(std::move(t));
        WakeLocked();
        return;
      }
    }
    t->response.error = "the HTTP client has shut down";
    Deliver(std::move(t));
  }

  size_t pending() const override { return pending_.load(); }

  void Shutdown() override {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      stopping_ = true;
    }
    // Callbacks already queued for the frame thread are dropped, and so are any the worker is
    // about to post.
    alive_->store(false);
    {
      std::lock_guard lock(mutex_);
      WakeLocked();
    }
    if (worker_.joinable()) worker_.join();
    pending_ = 0;
  }

 private:
  // Wakes the worker, waiting in the library's poll or, before it has the library, on `woken_`.
  // Called with `mutex_` held.
  void WakeLocked() {
    if (multi_) curl_->multi_wakeup(multi_);
    woken_.notify_one();
  }

  void Run(const std::string& library) {
    std::string error;
    const CurlLibrary* curl = Curl(error, library);
    CURLM* multi = curl ? curl->multi_init() : nullptr;
    if (!multi) {
      if (curl) error = "the HTTP library could not make a transfer queue";
      FailEverything(error);
      return;
    }
    curl->multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, 100L);
    {
      std::lock_guard lock(mutex_);
      curl_ = curl;
      multi_ = multi;
    }
    std::vector<std::unique_ptr<Transfer>> running;
    while (true) {
      std::vector<std::unique_ptr<Transfer>> fresh;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
        fresh.swap(incoming_);
      }
      for (auto& t : fresh) {
        if (Start(*t)) {
          running.push_back(std::move(t));
        } else {
          Deliver(std::move(t));
        }
      }
      int active = 0;
      curl_->multi_perform(multi_, &active);
      int left = 0;
      while (CURLMsg* msg = curl_->multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(running.begin(), running.end(),
                               [&](const auto& t) { return t->easy == msg->easy_handle; });
        if (it == running.end()) continue;
        std::unique_ptr<Transfer> t = std::move(*it);
        running.erase(it);
        curl_->multi_remove_handle(multi_, t->easy);
        Finish(*t, msg->data.result);
        Deliver(std::move(t));
      }
      curl_->multi_poll(multi_, nullptr, 0, 200, nullptr);
    }
    // Quit: abandon whatever is still running, without waiting on the peers.
    for (auto& t : running) curl_->multi_remove_handle(multi_, t->easy);
    std::lock_guard lock(mutex_);
    incoming_.clear();
  }

  bool Start(Transfer& t) {
    t.curl = curl_;
    t.easy = curl_->easy_init();
    if (!t.easy) {
      t.response.error = "could not create a transfer";
      return false;
    }
    CURL* e = t.easy;
    curl_->easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
    curl_->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_->easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(limits_.connectTimeout * 1000));
    curl_->easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.totalTimeout * 1000));
    curl_->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBody));
    curl_->easy_setopt(e, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    // Only web addresses, also after a redirect: no file://, no other protocols.
    curl_->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_->easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(limits_.maxRedirects));
    curl_->easy_setopt(e, CURLOPT_AUTOREFERER, 0L);
    curl_->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (StartsWithHttps(t.request.url)) {
      curl_->easy_setopt(e, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
      if (!BackendChecksRevocation(*curl_))
        LogOnce("http.revocation",
                "http: this TLS library does not check certificate revocation; chains, validity "
                "and host names are checked");
    }
    if (t.request.closeConnection) curl_->easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    if (t.request.method == "POST") {
      curl_->easy_setopt(e, CURLOPT_POST, 1L);
      curl_->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(t.request.body.size()));
      curl_->easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.data());
    } else if (t.request.method != "GET") {
      curl_->easy_setopt(e, CURLOPT_CUSTOMREQUEST, t.request.method.c_str());
    }
    for (const auto& [name, value] : t.request.headers) {
      // "Name:" removes a header curl would add; "Name: value" sets it.
      const std::string line = value.empty() ? name + ":" : name + ": " + value;
      t.headers = curl_->slist_append(t.headers, line.c_str());
    }
    if (t.headers) curl_->easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    curl_->easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_->easy_setopt(e, CURLOPT_WRITEDATA, &t);
    if (curl_->multi_add_handle(multi_, e) != CURLM_OK) {
      t.response.error = "could not start the transfer";
      return false;
    }
    return true;
  }

  // Without the library every request fails, with the reason, until the client shuts down.
  void FailEverything(const std::string& error) {
    LogOnce("http.library", "http: " + error + "; requests fail");
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      std::vector<std::unique_ptr<Transfer>> fresh;
      fresh.swap(incoming_);
      lock.unlock();
      for (auto& t : fresh) {
        t->response.error = "HTTP is unavailable (" + error + ")";
        Deliver(std::move(t));
      }
      lock.lock();
      woken_.wait(lock, [&] { return stopping_ || !incoming_.empty(); });
    }
    incoming_.clear();
  }

  void Finish(Transfer& t, CURLcode result) {
    long status = 0;
    curl_->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    t.response.status = status;
    if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      t.response.error = "the answer is larger than " + std::to_string(t.maxBody) + " bytes";
      t.response.body.clear();
    } else if (result != CURLE_OK) {
      t.response.error = t.errorText[0] ? t.errorText : curl_->easy_strerror(result);
    } else if (t.request.failOnErrorStatus && status >= 400) {
      t.response.error = "the server answered with status " + std::to_string(status);
    } else {
      t.response.ok = true;
    }
    // A failed exchange has no answer to read, not even the part that arrived.
    if (!t.response.ok) t.response.body.clear();
  }

  // Hands the answer to the frame thread; dropped there if the client shut down meanwhile.
  void Deliver(std::unique_ptr<Transfer> t) {
    std::shared_ptr<Transfer> shared(std::move(t));
    std::weak_ptr<std::atomic<bool>> alive = alive_;
    std::atomic<size_t>* counter = &pending_;
    post_([shared, alive, counter] {
      auto a = alive.lock();
      if (!a || !a->load()) return;
      --*counter;
      if (shared->done) shared->done(shared->response);
    });
  }

  HttpLimits limits_;
  std::function<void(std::function<void()>)> post_;
  std::shared_ptr<std::atomic<bool>> alive_;
  // Set by the worker once it has loaded the library (under `mutex_`), then left alone.
  const CurlLibrary* curl_ = nullptr;
  CURLM* multi_ = nullptr;
  std::thread worker_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool stopping_ = false;
  std::vector<std::unique_ptr<Transfer>> incoming_;
  std::atomic<size_t> pending_{0};
};

}  // namespace

std::unique_ptr<HttpClient> MakeCurlHttpClient(HttpLimits limits,
                                               std::function<void(std::function<void()>)> post,
                                               const std::string& library) {
  return std::make_unique<CurlHttpClient>(limits, std::move(post),
                                          library.empty() ? DRELMOOR_CURL_LIBRARY : library);
}

}  // namespace engine
