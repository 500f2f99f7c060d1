// The browser's HTTP client: the page's fetch, through emscripten's fetch API. Requests run
// while the frame thread goes on (the browser drives them); their callbacks arrive between
// frames and are handed to the frame's post queue like the desktop client's. The browser applies
// its own TLS checks and refuses to let a page set User-Agent, so that header is left to it.

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cctype>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/http.h"

namespace engine {
namespace {

class FetchHttpClient;

struct Pending {
  FetchHttpClient* client = nullptr;
  uint64_t id = 0;
  HttpRequest request;
  HttpCallback done;
  std::vector<std::string> headerText;  // owns the strings the header array points at
  std::vector<const char*> headers;
  bool tooLarge = false;
};

class FetchHttpClient : public HttpClient {
 public:
  FetchHttpClient(HttpLimits limits, std::function<void(std::function<void()>)> post)
      : limits_(limits), post_(std::move(post)) {}
  ~FetchHttpClient() override { Shutdown(); }

  void Send(HttpRequest request, HttpCallback done) override {
    const uint64_t id = ++lastId_;
    if (shared_->shutDown) {
      Answer(id, std::move(done), Failure("the game is closing"));
      return;
    }
    // Emscripten's fetch stands on XMLHttpRequest; without one (the build run by node, as the
    // benchmarks do) it would throw through the game's frame instead of failing the request.
    if (!EM_ASM_INT({ return typeof XMLHttpRequest !== 'undefined'; })) {
      Answer(id, std::move(done), Failure("this runtime has no XMLHttpRequest to send it with"));
      return;
    }
    auto p = std::make_unique<Pending>();
    p->client = this;
    p->id = id;
    p->request = std::move(request);
    p->done = std::move(done);
    for (auto& [name, value] : p->request.headers) {
      if (value.empty() || EqualsNoCase(name, "User-Agent")) continue;
      p->headerText.push_back(name);
      p->headerText.push_back(value);
    }
    for (auto& s : p->headerText) p->headers.push_back(s.c_str());
    p->headers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    const std::string method = p->request.method.substr(0, sizeof(attr.requestMethod) - 1);
    method.copy(attr.requestMethod, method.size());
    attr.requestMethod[method.size()] = '\0';
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(limits_.totalTimeout * 1000);
    attr.requestHeaders = p->headers.data();
    if (!p->request.body.empty()) {
      attr.requestData = p->request.body.data();
      attr.requestDataSize = p->request.body.size();
    }
    attr.userData = p.get();
    attr.onsuccess = &FetchHttpClient::OnDone;
    attr.onerror = &FetchHttpClient::OnDone;
    attr.onprogress = &FetchHttpClient::OnProgress;
    Pending* raw = p.get();
    pending_[id] = std::move(p);
    emscripten_fetch_t* f = emscripten_fetch(&attr, raw->request.url.c_str());
    if (!f) Finish(raw, Failure("the browser refused the request"));
  }

  size_t pending() const override { return pending_.size() + shared_->answering; }

  void Shutdown() override {
    shared_->shutDown = true;
    // Callbacks still to come find their request gone and drop themselves.
    pending_.clear();
  }

 private:
  static bool EqualsNoCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
        return false;
    return i == a.size() && !b[i];
  }

  static HttpResponse Failure(std::string why) {
    HttpResponse r;
    r.error = std::move(why);
    return r;
  }

  // The body may not grow past the cap: the transfer is stopped as soon as it does.
  static void OnProgress(emscripten_fetch_t* f) {
    auto* p = static_cast<Pending*>(f->userData);
    if (!p || !p->client->Owns(p)) return;
    const uint64_t size = f->totalBytes ? f->totalBytes : f->dataOffset + f->numBytes;
    if (size > p->client->limits_.maxBody) {
      p->tooLarge = true;
      FetchHttpClient* client = p->client;
      f->userData = nullptr;
      emscripten_fetch_close(f);
      client->Finish(p, Failure("the answer is larger than " +
                                std::to_string(client->limits_.maxBody) + " bytes"));
    }
  }

  static void OnDone(emscripten_fetch_t* f) {
    auto* p = static_cast<Pending*>(f->userData);
    if (p && p->client->Owns(p)) {
      HttpResponse r;
      r.status = f->status;
      if (f->numBytes > p->client->limits_.maxBody) {
        r.error = "the answer is larger than " + std::to_string(p->client->limits_.maxBody) + " bytes";
      } else if (f->status == 0) {
        r.error = "no answer (the connection failed, timed out or was refused by the browser)";
      } else {
        r.body.assign(f->data, static_cast<size_t>(f->numBytes));
        if (p->request.failOnErrorStatus && f->status >= 400)
          r.error = "the server answered with status " + std::to_string(f->status);
        else
          r.ok = true;
      }
      p->client->Finish(p, std::move(r));
    }
    emscripten_fetch_close(f);
  }

  bool Owns(const Pending* p) const {
    auto it = pending_.find(p->id);
    return it != pending_.end() && it->second.get() == p;
  }

  void Finish(Pending* p, HttpResponse r) {
    auto it = pending_.find(p->id);
    if (it == pending_.end()) return;
    std::unique_ptr<Pending> owned = std::move(it->second);
    pending_.erase(it);
    Answer(owned->id, std::move(owned->done), std::move(r));
  }

  // Hands the answer to the frame thread's queue: never inside `Send`, always exactly once.
  // The queued answer may outlive the client: it keeps the shared part it needs.
  void Answer(uint64_t, HttpCallback done, HttpResponse r) {
    ++shared_->answering;
    post_([shared = shared_, done = std::move(done), r = std::move(r)] {
      --shared->answering;
      if (!shared->shutDown && done) done(r);
    });
  }

  HttpLimits limits_;
  std::function<void(std::function<void()>)> post_;
  std::unordered_map<uint64_t, std::unique_ptr<Pending>> pending_;
  struct Shared {
    size_t answering = 0;  // answers queued for the frame thread
    bool shutDown = false;
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  uint64_t lastId_ = 0;
};

}  // namespace

std::unique_ptr<HttpClient> MakeFetchHttpClient(HttpLimits limits,
                                                std::function<void(std::function<void()>)> post) {
  return std::make_unique<FetchHttpClient>(limits, std::move(post));
}

}  // namespace engine
