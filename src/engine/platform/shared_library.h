#pragma once
// A library opened while the game runs, not at start-up. Sound and HTTP pull in over half of
// the libraries the program would otherwise load before main (the mixer's decoders and sound
// servers, the TLS and name-lookup stacks of the HTTP client), and neither is needed before the
// second frame or the first request; headless, sound is never needed at all. Each such library
// gets a table of typed function pointers, filled by name from the library here (the browser
// build links them in and fills its tables directly).

#include <SDL_loadso.h>

#include <memory>
#include <string>

namespace engine {

class SharedLibrary {
 public:
  // Opens the library by its file name (found the way the system finds libraries), or returns
  // null with `error` saying what is missing.
  static std::unique_ptr<SharedLibrary> Open(const std::string& file, std::string& error);

  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Points `fn` at the library's function `name`; false, with `error` saying which, when the
  // library has no such function (then `fn` is left null).
  template <class F>
  bool Bind(F*& fn, const char* name, std::string& error) {
    fn = reinterpret_cast<F*>(Find(name, error));
    return fn != nullptr;
  }

  // Keeps the library loaded for the rest of the process: its functions may be called from
  // anywhere, up to exit.
  void KeepLoaded() { handle_ = nullptr; }

  const std::string& file() const { return file_; }

 private:
  SharedLibrary(std::string file, void* handle) : file_(std::move(file)), handle_(handle) {}
  void* Find(const char* name, std::string& error) const;

  std::string file_;
  void* handle_;
};

}  // namespace engine
