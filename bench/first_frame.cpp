#include "first_frame.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <chrono>

extern char** environ;

namespace bench {
namespace {

// Windows that vanish between the listing and the look at them raise X errors; they are no
// frame yet.
int IgnoreXErrors(Display*, XErrorEvent*) {
  return 0;
}

// The process id a top-level window says it belongs to (_NET_WM_PID), or 0.
long PidOf(Display* d, Window w, Atom pidAtom) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data && count == 1 && format == 32)
    pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
  if (data) XFree(data);
  return pid;
}

// Whether the window, mapped, shows any non-black pixel among a grid of samples.
bool Drawn(Display* d, Window w) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable || a.width < 4 || a.height < 4)
    return false;
  for (int gy = 1; gy <= 3; ++gy)
    for (int gx = 1; gx <= 3; ++gx) {
      XImage* img = XGetImage(d, w, a.width * gx / 4, a.height * gy / 4, 1, 1, AllPlanes, ZPixmap);
      if (!img) continue;
      const unsigned long px = XGetPixel(img, 0, 0);
      XDestroyImage(img);
      if ((px & 0xffffff) != 0) return true;
    }
  return false;
}

// Whether a top-level window of process `pid` has drawn its first frame.
bool WindowDrawn(Display* d, long pid, Atom pidAtom) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return false;
  bool drawn = false;
  for (unsigned int i = 0; i < n && !drawn; ++i)
    drawn = PidOf(d, children[i], pidAtom) == pid && Drawn(d, children[i]);
  if (children) XFree(children);
  return drawn;
}

}  // namespace

std::optional<double> SecondsToFirstFrame(const std::vector<std::string>& args, double timeout,
                                          std::string& why) {
  // One connection for the whole program, opened on first use. Kept open, it also keeps a
  // virtual X server from resetting between launches (it does when its last client goes), which
  // would refuse the next connection for a moment.
  static Display* const d = [] {
    XSetErrorHandler(IgnoreXErrors);
    return XOpenDisplay(nullptr);
  }();
  if (!d) {
    why = "no X display (run under xvfb-run)";
    return std::nullopt;
  }
  const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);

  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    why = "cannot start " + args[0];
    return std::nullopt;
  }
  std::optional<double> seconds;
  int status = 0;
  bool exited = false;
  while (true) {
    const double now =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (WindowDrawn(d, pid, pidAtom)) {
      seconds = now;
      break;
    }
    if (waitpid(pid, &status, WNOHANG) == pid) {
      exited = true;
      why = args[0] + " ended before its window drew a frame";
      break;
    }
    if (now > timeout) {
      why = args[0] + " drew no frame in time";
      break;
    }
    const timespec pause{0, 500'000};
    nanosleep(&pause, nullptr);
  }
  if (!exited) {
    // A program that does not close on SIGTERM within a few seconds is killed.
    kill(pid, SIGTERM);
    for (int i = 0; i < 5000 && waitpid(pid, &status, WNOHANG) != pid; ++i) {
      const timespec pause{0, 1'000'000};
      nanosleep(&pause, nullptr);
      if (i == 4999) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
      }
    }
  }
  return seconds;
}

}  // namespace bench
