// Does to a running game's window what another program or a window manager
// can: waits for a top-level window whose title is TITLE, then either closes
// its owner's connection to the X server (--kill, as xkill and window
// managers' "force quit" do), destroys the window itself (--destroy), or
// only waits for it (--wait). Exit 0 once done, 1 when no such window showed
// up within SECONDS.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

std::string titleOf(Display* d, Window w) {
  std::string title;
  XTextProperty prop;
  const Atom utf8Name = XInternAtom(d, "_NET_WM_NAME", False);
  if (XGetTextProperty(d, w, &prop, utf8Name) && prop.value) {
    title.assign(reinterpret_cast<const char*>(prop.value), prop.nitems);
    XFree(prop.value);
  } else if (XGetWMName(d, w, &prop) && prop.value) {
    title.assign(reinterpret_cast<const char*>(prop.value), prop.nitems);
    XFree(prop.value);
  }
  return title;
}

Window find(Display* d, Window parent, const std::string& title, int depth) {
  if (titleOf(d, parent) == title) return parent;
  if (depth == 0) return 0;
  Window root = 0, up = 0, *children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(d, parent, &root, &up, &children, &n)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < n && !found; ++i) found = find(d, children[i], title, depth - 1);
  if (children) XFree(children);
  return found;
}

} // namespace

int main(int argc, char** argv) {
  const std::string how = argc == 4 ? argv[1] : "";
  if (how != "--kill" && how != "--destroy" && how != "--wait") {
    std::fprintf(stderr, "usage: x_window_fault --kill|--destroy|--wait TITLE SECONDS\n");
    return 2;
  }
  const std::string title = argv[2];
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[3]));
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "x_window_fault: no X display\n");
    return 1;
  }
  Window w = 0;
  while (!(w = find(d, DefaultRootWindow(d), title, 3))) {
    if (std::chrono::steady_clock::now() > until) {
      std::fprintf(stderr, "x_window_fault: no window titled \"%s\"\n", title.c_str());
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  // A moment for the game to draw its first frames. The window is looked
  // for again after it: SDL replaces the window it first opened when the
  // renderer it makes for it needs OpenGL, so the first one found may be
  // gone by now.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  if (!(w = find(d, DefaultRootWindow(d), title, 3))) {
    std::fprintf(stderr, "x_window_fault: the window titled \"%s\" went away\n", title.c_str());
    return 1;
  }
  if (how == "--kill")
    XKillClient(d, w);
  else if (how == "--destroy")
    XDestroyWindow(d, w);
  XSync(d, False);
  XCloseDisplay(d);
  std::printf("x_window_fault: %s window 0x%lx\n", how.c_str() + 2, w);
  return 0;
}
