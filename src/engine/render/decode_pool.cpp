#include "engine/render/decode_pool.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <deque>
#include <thread>
#include <utility>

namespace engine {

SDL_Surface* DecodePicture(const std::string& file, std::string& error) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    error = "cannot read image " + file + ": " + IMG_GetError();
    return nullptr;
  }
  // SVG pictures come out of the rasteriser in our format already; only others are converted.
  if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) error = "cannot convert image " + file + ": " + SDL_GetError();
  return rgba;
}

SDL_Surface* DecodeJob::Take(std::string& error) {
  std::unique_lock lock(m_);
  if (state_ == State::Queued) {
    // No worker has it: decoding here is quicker than waiting for one.
    state_ = State::Running;
    lock.unlock();
    SDL_Surface* pixels = DecodePicture(file_, error);
    lock.lock();
    state_ = State::Gone;
    return pixels;
  }
  done_.wait(lock, [this] { return state_ != State::Running; });
  if (state_ != State::Done) return nullptr;  // taken already
  state_ = State::Gone;
  error = std::move(error_);
  return std::exchange(pixels_, nullptr);
}

void DecodeJob::Abandon() {
  std::lock_guard lock(m_);
  abandoned_ = true;
  if (state_ == State::Queued) state_ = State::Gone;
  if (state_ == State::Done) {
    if (pixels_) SDL_FreeSurface(pixels_);
    pixels_ = nullptr;
    state_ = State::Gone;
  }
}

bool DecodeJob::Ready() {
  std::lock_guard lock(m_);
  return state_ == State::Done;
}

void DecodeJob::RunOnWorker() {
  {
    std::lock_guard lock(m_);
    if (state_ != State::Queued) return;
    state_ = State::Running;
  }
  std::string error;
  SDL_Surface* pixels = DecodePicture(file_, error);
  std::lock_guard lock(m_);
  if (abandoned_) {
    if (pixels) SDL_FreeSurface(pixels);
    state_ = State::Gone;
  } else {
    pixels_ = pixels;
    error_ = std::move(error);
    state_ = State::Done;
  }
  done_.notify_all();
}

namespace {
// The pool lives for the whole process and is never destroyed: its workers may still be finishing
// a decode while the program's statics go away.
struct Pool {
  std::mutex m;
  std::condition_variable work;
  std::deque<std::shared_ptr<DecodeJob>> queue;
  bool started = false;
  bool stopping = false;

  void Work() {
    while (true) {
      std::shared_ptr<DecodeJob> job;
      {
        std::unique_lock lock(m);
        work.wait(lock, [this] { return stopping || !queue.empty(); });
        if (stopping) return;
        job = std::move(queue.front());
        queue.pop_front();
      }
      job->RunOnWorker();
      // SDL keeps per-thread state (its error text) that threads SDL did not make must hand back
      // themselves.
      SDL_TLSCleanup();
    }
  }
};

Pool& ThePool() {
  static Pool* pool = new Pool;
  return *pool;
}
}  // namespace

int DecodePool::WorkerCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  return int(std::clamp(cores, 1u, 4u));
}

std::shared_ptr<DecodeJob> DecodePool::Submit(const std::string& file) {
  auto job = std::make_shared<DecodeJob>(file);
  Pool& pool = ThePool();
  std::lock_guard lock(pool.m);
  // After the shutdown a job is only decoded by whoever takes it; so is every job in a browser
  // build without threads.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return job;
#endif
  if (pool.stopping) return job;
  if (!pool.started) {
    pool.started = true;
    for (int i = 0; i < WorkerCount(); ++i) std::thread([&pool] { pool.Work(); }).detach();
  }
  pool.queue.push_back(job);
  pool.work.notify_one();
  return job;
}

void DecodePool::Shutdown() {
  Pool& pool = ThePool();
  std::deque<std::shared_ptr<DecodeJob>> dropped;
  {
    std::lock_guard lock(pool.m);
    pool.stopping = true;
    dropped.swap(pool.queue);
  }
  pool.work.notify_all();
}

size_t DecodePool::queued() {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.m);
  return pool.queue.size();
}

}  // namespace engine
