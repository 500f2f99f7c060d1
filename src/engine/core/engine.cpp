#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "engine/render/materials/material_drawers.h"

namespace engine {
namespace {
Engine* gEngine = nullptr;
}

Engine::Engine() : scene_(std::make_unique<Scene>("")) {
  gEngine = this;
  // Materials whose look is built from their parameters draw in every scene and test.
  materials::RegisterDrawers();
}

Engine::~Engine() {
  // Requests still running are cancelled before anything their answers would touch goes.
  if (http_) http_->Shutdown();
  // Behaviours die with their objects; nothing may reach the registry while that happens.
  behaviours_.clear();
  unstarted_.clear();
  updating_.clear();
  pendingWakes_.clear();
  if (store_) store_->Commit();
  gEngine = nullptr;
  scene_.reset();
}

Engine& Engine::Get() {
  assert(gEngine && "no live engine");
  return *gEngine;
}

bool Engine::Exists() {
  return gEngine != nullptr;
}

void Engine::store(std::unique_ptr<Store> s) {
  store_ = std::move(s);
}

HttpClient& Engine::http() {
  if (!http_) {
    HttpLimits limits;
    limits.connectTimeout = settings_.GetNumber("http.connectTimeout", limits.connectTimeout);
    limits.totalTimeout = settings_.GetNumber("http.timeout", limits.totalTimeout);
    auto post = [this](std::function<void()> fn) { Post(std::move(fn)); };
#ifdef __EMSCRIPTEN__
    http_ = MakeFetchHttpClient(limits, post);
#else
    http_ = MakeCurlHttpClient(limits, post);
#endif
  }
  return *http_;
}

void Engine::http(std::unique_ptr<HttpClient> client) {
  if (http_) http_->Shutdown();
  http_ = std::move(client);
}

// --- scenes ---

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  sceneBuilders_[name] = std::move(builder);
}

bool Engine::LoadScene(const std::string& name) {
  if (!sceneBuilders_.count(name)) {
    Log("no scene named \"" + name + "\"");
    return false;
  }
  pendingScene_ = name;
  return true;
}

bool Engine::LoadSceneNow(const std::string& name) {
  if (!sceneBuilders_.count(name)) {
    Log("no scene named \"" + name + "\"");
    return false;
  }
  DoLoadScene(name);
  return true;
}

void Engine::DoLoadScene(const std::string& name) {
  auto next = std::make_unique<Scene>(name);
  for (auto& root : scene_->roots()) {
    if (root->keepOnLoad() && !root->destroyRequested())
      next->AddRoot(root);
    else
      root->Destroy();
  }
  DestroyRequested();
  scene_ = std::move(next);
  BuildScope build;
  sceneBuilders_[name]();
}

GameObject* Engine::FindObject(const std::string& name, bool includeInactive) const {
  GameObject* found = nullptr;
  scene_->ForEach(
      [&](GameObject* o) {
        if (!found && !o->destroyRequested() && o->name() == name) found = o;
      },
      includeInactive);
  return found;
}

// --- behaviours ---

Engine::BuildScope::BuildScope() {
  ++Get().buildDepth_;
}

Engine::BuildScope::~BuildScope() {
  Engine& e = Get();
  if (--e.buildDepth_ == 0) e.FlushPendingWakes();
}

void Engine::OnBehaviourAdded(Behaviour* b) {
  b->serial_ = nextSerial_++;
  behaviours_.push_back(b);
  unstarted_.push_back(b);
  if (buildDepth_ > 0)
    pendingWakes_.push_back(b);
  else
    Wake(b);
}

void Engine::Wake(Behaviour* b) {
  if (b->awoken_) return;
  b->awoken_ = true;
  b->Awake();
}

void Engine::FlushPendingWakes() {
  // Awake may create more behaviours; they are woken in the same pass, after those before them.
  for (size_t i = 0; i < pendingWakes_.size(); ++i) Wake(pendingWakes_[i]);
  pendingWakes_.clear();
}

// --- asynchronous work ---

void Engine::Delay(double seconds, std::function<void()> fn) {
  delayed_.push_back({time_ + std::max(0.0, seconds), delayOrder_++, frameCount_, std::move(fn)});
}

void Engine::Post(std::function<void()> fn) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(fn));
}

void Engine::AtEndOfFrame(std::function<void()> fn) {
  endOfFrame_.push_back(std::move(fn));
}

// --- the frame's steps ---

void Engine::BeginFrame(float dt) {
  if (dt < 0) dt = 0;
  time_ += dt;  // the engine clock runs with the frame, unclamped
  deviceClock_.Tick(dt);
  deltaTime_ = std::min(dt, kMaxDeltaTime);
  ++frameCount_;
}

// The store is committed after the behaviours have heard of it, so what they save on the way
// out (the moment the game was left) is on disk before the process can be suspended or killed.
void Engine::NotifyFocus(bool hasFocus) {
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) behaviours_[i]->OnApplicationFocus(hasFocus);
  if (!hasFocus && store_) store_->Commit();
}

void Engine::NotifyPause(bool paused) {
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) behaviours_[i]->OnApplicationPause(paused);
  if (paused && store_) store_->Commit();
}

void Engine::NotifyQuit() {
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) behaviours_[i]->OnApplicationQuit();
  // The game does not wait on the network to close.
  if (http_) http_->Shutdown();
  if (store_) store_->Commit();
}

void Engine::StartAndUpdate() {
  FlushPendingWakes();
  // Behaviours made during this pass start next frame.
  bool anyStarted = false, anyAsleep = false;
  passList_ = &unstarted_;
  passEnd_ = unstarted_.size();
  for (passAt_ = 0; passAt_ < passEnd_; ++passAt_) {
    Behaviour* b = unstarted_[passAt_];
    if (!b->started_ && b->awoken_ && b->isActiveAndEnabled()) {
      b->started_ = true;
      anyStarted = true;
      b->Start();
    } else if (!b->started_ && b->awoken_ && b->gameObject_ &&
               !b->gameObject_->activeInHierarchy()) {
      anyAsleep = true;
    }
  }
  passList_ = nullptr;
  const size_t waiting = passEnd_;
  if (anyStarted || anyAsleep) {
    // Into the update pass in creation order; a behaviour that waited (inactive) for a while
    // joins among older ones.
    for (size_t i = 0; i < waiting; ++i) {
      Behaviour* b = unstarted_[i];
      if (!b->started_) continue;
      auto at = std::upper_bound(updating_.begin(), updating_.end(), b->serial_,
                                 [](uint64_t s, const Behaviour* o) { return s < o->serial_; });
      updating_.insert(at, b);
    }
    // Those waiting on an inactive object (a label's hidden parts) wait out of the list.
    std::erase_if(unstarted_, [](Behaviour* b) {
      if (b->started_) return true;
      if (!b->awoken_ || b->gameObject_->activeInHierarchy()) return false;
      b->parked_ = true;
      return true;
    });
  }
  passList_ = &updating_;
  passEnd_ = updating_.size();
  for (passAt_ = 0; passAt_ < passEnd_; ++passAt_) {
    Behaviour* b = updating_[passAt_];
    if (b->updates_ && b->isActiveAndEnabled()) b->Update(deltaTime_);
  }
  passList_ = nullptr;
}

void Engine::RunDueContinuations() {
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(postedMutex_);
    posted.swap(posted_);
  }
  for (auto& fn : posted) fn();

  // A delay never resumes in the frame that asked for it.
  std::vector<Delayed> due;
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (it->due <= time_ && it->askedInFrame != frameCount_) {
      due.push_back(std::move(*it));
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Delayed& a, const Delayed& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& d : due) d.fn();
}

void Engine::LateUpdate() {
  bool idle = false;
  passList_ = &updating_;
  passEnd_ = updating_.size();
  for (passAt_ = 0; passAt_ < passEnd_; ++passAt_) {
    Behaviour* b = updating_[passAt_];
    if (b->lateUpdates_ && b->isActiveAndEnabled()) b->LateUpdate(deltaTime_);
    idle = idle || (!b->updates_ && !b->lateUpdates_) || !b->gameObject_->activeInHierarchy();
  }
  passList_ = nullptr;
  // Behaviours with nothing to do per frame leave the passes for good; those on inactive objects
  // (a find's landed label, a closed panel) until their object is active again.
  if (idle)
    std::erase_if(updating_, [](Behaviour* b) {
      if (!b->updates_ && !b->lateUpdates_) return true;
      if (b->gameObject_->activeInHierarchy()) return false;
      b->parked_ = true;
      return true;
    });
}

void Engine::Unpark(Behaviour* b) {
  if (!b->parked_) return;
  b->parked_ = false;
  std::vector<Behaviour*>& list = b->started_ ? updating_ : unstarted_;
  auto at = std::upper_bound(list.begin(), list.end(), b->serial_,
                             [](uint64_t s, const Behaviour* o) { return s < o->serial_; });
  const size_t index = static_cast<size_t>(at - list.begin());
  list.insert(at, b);
  if (passList_ != &list) return;
  // The pass visits what lies ahead of it, as if the behaviour had never left.
  ++passEnd_;
  if (index <= passAt_) ++passAt_;
}

namespace {

// The serials of the behaviours of some destroyed subtrees.
struct SerialSpan {
  uint64_t lo = UINT64_MAX;
  uint64_t hi = 0;

  void Cover(const GameObject& o) {
    for (const auto& b : o.behaviours()) {
      lo = std::min(lo, b->serial());
      hi = std::max(hi, b->serial());
    }
    for (const auto& c : o.children()) Cover(*c);
  }
  // Drops the behaviours of destroyed objects from `list`, a list in creation order.
  void Drop(std::vector<Behaviour*>& list) const {
    auto first = std::lower_bound(list.begin(), list.end(), lo,
                                  [](const Behaviour* b, uint64_t s) { return b->serial() < s; });
    auto last = std::upper_bound(first, list.end(), hi,
                                 [](uint64_t s, const Behaviour* b) { return s < b->serial(); });
    auto kept = std::remove_if(first, last,
                               [](const Behaviour* b) { return b->gameObject()->destroyed(); });
    list.erase(kept, last);
  }
};

}  // namespace

void Engine::DestroyRequested() {
  if (destroyRequests_.empty()) return;
  std::vector<std::weak_ptr<GameObject>> requests;
  requests.swap(destroyRequests_);
  // The doomed subtrees are the requested objects of the scene with no requested ancestor, taken
  // in scene order (depth first); each is kept with its path of indices from the scene's roots.
  // An object under a root that is not in the scene stays asked for until it is.
  struct Doomed {
    std::shared_ptr<GameObject> object;
    std::vector<size_t> path;
  };
  std::vector<Doomed> found;
  const auto& roots = scene_->roots();
  for (auto& weak : requests) {
    std::shared_ptr<GameObject> o = weak.lock();
    if (!o || o->destroyed()) continue;
    GameObject* top = o.get();
    GameObject* root = o.get();
    for (GameObject* p = o->parent(); p; p = p->parent()) {
      if (p->destroyRequested()) top = p;
      root = p;
    }
    auto rootAt = std::find_if(roots.begin(), roots.end(),
                               [root](const auto& r) { return r.get() == root; });
    if (rootAt == roots.end()) {
      destroyRequests_.push_back(std::move(weak));
      continue;
    }
    if (top != o.get()) continue;  // goes with its requested ancestor
    Doomed d{std::move(o), {}};
    for (GameObject* c = d.object.get(); c->parent(); c = c->parent())
      d.path.push_back(static_cast<size_t>(c->siblingIndex()));
    d.path.push_back(static_cast<size_t>(rootAt - roots.begin()));
    std::reverse(d.path.begin(), d.path.end());
    found.push_back(std::move(d));
  }
  if (found.empty()) return;
  // None is an ancestor of another, so no path is the start of another.
  std::sort(found.begin(), found.end(),
            [](const Doomed& a, const Doomed& b) { return a.path < b.path; });
  // Keep the doomed subtrees alive until the registry no longer points into them.
  std::vector<std::shared_ptr<GameObject>> doomed;
  doomed.reserve(found.size());
  for (auto& d : found) doomed.push_back(std::move(d.object));
  for (auto& o : doomed) o->MarkDestroyed();
  // The lists hold behaviours in creation order, so those of the doomed subtrees (also any their
  // OnDestroy added) lie between the oldest and the newest of them: only that stretch is looked
  // at, the rest of a list moves up as a block.
  SerialSpan span;
  for (auto& o : doomed) span.Cover(*o);
  if (span.lo <= span.hi)
    for (auto* list : {&behaviours_, &unstarted_, &updating_, &pendingWakes_}) span.Drop(*list);
  for (auto& o : doomed) {
    if (GameObject* p = o->parent()) {
      std::erase_if(p->children_, [&](auto& c) { return c == o; });
    } else {
      scene_->TakeRoot(o.get());
    }
  }
}

void Engine::EndFrame() {
  DestroyRequested();
  auto steps = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (auto& fn : steps) fn();
  DestroyRequested();
  if (!pendingScene_.empty()) {
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    DoLoadScene(name);
  }
  if (store_ && store_->dirty()) store_->Commit();
}

void Engine::Step(float dt) {
  BeginFrame(dt);
  StartAndUpdate();
  RunDueContinuations();
  LateUpdate();
  EndFrame();
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && !gameObject_->destroyed() && gameObject_->activeInHierarchy();
}

}  // namespace engine
