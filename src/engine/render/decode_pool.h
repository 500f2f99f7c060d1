#pragma once
// Picture decoding off the frame thread: a small fixed pool of workers (the core count, at most
// four), started on first use. A job decodes one file; whoever needs its pixels first either
// waits for the worker that has it or, when no worker has started it yet, decodes it at once on
// its own thread. A job no one wants any more (its sprite went away, or the game is closing) is
// dropped when still queued and its pixels freed by its worker when already running, so nothing
// ever waits for a picture no one will draw.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

struct SDL_Surface;

namespace engine {

// Decodes `file` into the sprite pixel format; null on failure, with the reason in `error`.
// Safe on any thread.
SDL_Surface* DecodePicture(const std::string& file, std::string& error);

class DecodeJob {
 public:
  explicit DecodeJob(std::string file) : file_(std::move(file)) {}
  const std::string& file() const { return file_; }

  // The pixels, owned by the caller from now on (null when the file did not decode, `error` says
  // why). Decodes here when no worker has begun, waits for the worker otherwise. Once only.
  SDL_Surface* Take(std::string& error);
  // Whether a worker has finished it, so `Take` returns at once.
  bool Ready();
  // No one will take the pixels: a queued job is dropped, a running one frees them when done.
  void Abandon();

  // For the pool's workers: decodes the job unless it was taken or dropped meanwhile.
  void RunOnWorker();

 private:
  enum class State { Queued, Running, Done, Gone };
  std::string file_;
  std::mutex m_;
  std::condition_variable done_;
  State state_ = State::Queued;
  bool abandoned_ = false;
  SDL_Surface* pixels_ = nullptr;
  std::string error_;
};

class DecodePool {
 public:
  // The number of workers: the core count, at least one and at most four.
  static int WorkerCount();
  // A job for `file`, queued for the workers (started on the first call).
  static std::shared_ptr<DecodeJob> Submit(const std::string& file);
  // Drops every queued job and stops the workers taking new ones; decodes still running finish
  // on their own and free what no one took. The game calls it on its way out.
  static void Shutdown();
  // Jobs waiting for a worker.
  static size_t queued();
};

}  // namespace engine
