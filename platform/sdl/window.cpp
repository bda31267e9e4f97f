#include "platform/sdl/window.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include <SDL.h>
#ifdef CAFE_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

#include "engine/ads.h"
#include "engine/loader.h"
#include "platform/sdl/raster_cache.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_libraries.h"

namespace platform {
namespace {

constexpr int kMaxCatchUpFrames = 5;
// Game frames in a row that change nothing drawn before the window sleeps.
constexpr int kStillFramesToSleep = 2;
// A window size kept this long counts as settled: drawn sharp at it.
constexpr double kResizeSettleSeconds = 0.2;

class StderrLog final : public engine::Log {
public:
  void info(std::string_view line) override { std::cerr << line << '\n'; }
  void error(std::string_view line) override { std::cerr << "error: " << line << '\n'; }
};

// Something moves on every frame: a clip or a tween plays.
bool animating(const engine::World& w) { return !w.clips.empty() || !w.tweens.empty(); }

// The window's first size: 450 x 800, smaller where that would take more
// than 85% of the screen's height.
void initialSize(int& w, int& h) {
  w = 450;
  h = 800;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
  const int fit = static_cast<int>(static_cast<float>(usable.h) * 0.85f);
  if (fit < h) {
    h = std::max(fit, 160);
    w = h * 9 / 16;
  }
}

// The window's icon, rasterised from its SVG at a size window managers scale
// down well (or taken from the raster cache). A missing or unreadable picture
// is reported and the window keeps the system's icon.
void setIcon(SDL_Window* window, const engine::AssetSource& assets, const std::string& picture,
             engine::Log& log, RasterCache* cache) {
  const std::string file = engine::picturePath(picture);
  const engine::AssetFile svg = assets.read(file, std::size_t{1} << 20);
  SDL_Surface* icon = svg.ok() ? rasteriseSvg(svg.bytes, 256, 256, cache) : nullptr;
  if (!icon) {
    log.error("window icon: cannot read " + (file.empty() ? picture : file) + " (" +
              (svg.ok()              ? std::string(SDL_GetError())
               : svg.problem.empty() ? "no such file"
                                     : svg.problem) +
              ")");
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

struct Input {
  bool left = false, right = false, up = false, down = false;
};

#ifdef CAFE_HAVE_X11
// The window taken away from outside: the X server stopped, the connection
// killed (xkill, a window manager's force quit) or the window destroyed by
// another program. Xlib would end the process on the spot, in the middle of
// whatever it was doing; instead the app writes its save (what is playing
// runs to its end first, as at any quit), the log says what happened, and the
// process ends with status 1 without touching the display again.
struct LiveWindow {
  engine::App* app = nullptr;
  engine::Log* log = nullptr;
  unsigned long xWindow = 0;
};
LiveWindow live;

[[noreturn]] void windowGone(const std::string& why) {
  const LiveWindow w = live;
  live = {}; // an X error while saving must not come back here
  if (w.app) w.app->quit();
  const std::string line =
      "the window is gone (" + why + "): " + (w.app ? "the game is saved and ends" : "the game ends");
  if (w.log)
    w.log->error(line);
  else
    std::cerr << "error: " << line << "\n";
  std::cerr.flush();
  std::_Exit(1);
}

int onConnectionLost(Display*) { windowGone("the connection to the X server was lost"); }

int onXError(Display* display, XErrorEvent* e) {
  char text[256] = "";
  XGetErrorText(display, e->error_code, text, sizeof text);
  windowGone(std::string("X error: ") + text);
}
#endif

} // namespace

// The window's state between the callbacks.
struct GameWindow::Impl {
  Impl(engine::App& app, const WindowOptions& opts, engine::Log& log)
      : app_(app), opts_(opts), log_(log), scene_(*opts.assets, log) {
    if (!opts.rasterCache.empty()) {
      cache_.emplace(opts.rasterCache);
      scene_.keepRastersIn(&*cache_);
    }
  }

  ~Impl() { close(); }

  int open() {
    auto noDisplay = [this](const std::string& what) {
      log_.error("no display: " + what + " (" + SDL_GetError() +
                 "). To play a play script without a window, run cafe-escape --headless --script FILE");
      return 2;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return noDisplay("the video system does not start");
    videoStarted_ = true;
    // Without a display SDL falls back to drawing into memory: a window nobody
    // sees. Only take that when it was asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
      SDL_SetError("only the %s video driver is available", driver);
      const int code = noDisplay("no screen to open a window on");
      close();
      return code;
    }
    int w = 0, h = 0;
    initialSize(w, h);
    window_ = SDL_CreateWindow(opts_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      const int code = noDisplay("the window does not open");
      close();
      return code;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      const int code = noDisplay("the window cannot be drawn in");
      close();
      return code;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    watchForLoss();
    freq_ = static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = SDL_GetPerformanceCounter();
    return 0;
  }

  // Under X, the ways the window can be taken away end in windowGone().
  void watchForLoss() {
#ifdef CAFE_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return;
    live = {&app_, &log_, info.info.x11.window};
    XSetIOErrorHandler(onConnectionLost);
    XSetErrorHandler(onXError);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); // to see the window destroyed
#endif
  }

  // The textures go before the renderer, the renderer before the window.
  void close() {
#ifdef CAFE_HAVE_X11
    if (live.app == &app_) live = {};
#endif
    scene_.releaseTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
  }

  int msToNextFrame() const {
    if (asleep_) {
      // Asleep: until a timed sequence or the advertising service is due,
      // or else until the player does something.
      std::optional<double> due = app_.world().secondsToNextStep();
      if (const engine::AdService* ads = app_.world().services.ads)
        if (const std::optional<double> next = ads->secondsToNextEvent(); next && (!due || *next < *due))
          due = next;
      // The last sound ends: the device is paused then.
      if (opts_.audio)
        if (const std::optional<double> quiet = opts_.audio->secondsToQuiet();
            quiet && (!due || *quiet < *due))
          due = quiet;
      if (!due) return -1;
      return std::max(1, static_cast<int>(std::ceil(*due * 1000)));
    }
    const double wait = engine::App::kFrame - behind_;
    return wait > 0 ? std::max(1, static_cast<int>(std::ceil(wait * 1000))) : 0;
  }

  // The end of a sleep (an event, or a timer due): the game's clocks move on
  // by the time slept, before the event is handled, so that what measures
  // time between taps sees the real time.
  void wake() {
    if (!asleep_) return;
    asleep_ = false;
    stillFrames_ = 0;
    const Uint64 now = SDL_GetPerformanceCounter();
    app_.skip(static_cast<double>(now - last_) / freq_);
    last_ = now;
    behind_ = 0;
  }

  // What waits until the first frame is on the screen, so that the first
  // frame does not wait for it: the sound (its device, SDL_mixer, the
  // music's decoding) and the window's icon start in the turn after it; the
  // rasters made for a frame go to the cache in the turn after that frame.
  void afterFrame() {
    if (drawn_ == 0 && !minimised_) return;
    if (!started_) {
      started_ = true;
      if (opts_.audio) opts_.audio->start();
      if (!opts_.icon.empty()) setIcon(window_, *opts_.assets, opts_.icon, log_, cache_ ? &*cache_ : nullptr);
    }
    if (cache_) scene_.storeRasters();
  }

  void frame() {
    wake();
    afterFrame();
    settleResize();
    const Uint64 now = SDL_GetPerformanceCounter();
    behind_ += static_cast<double>(now - last_) / freq_;
    last_ = now;
    int frames = 0;
    while (behind_ >= engine::App::kFrame && frames < kMaxCatchUpFrames) {
      app_.frame(engine::App::kFrame);
      behind_ -= engine::App::kFrame;
      ++frames;
    }
    // Far behind (a stall, a dragged window): the game slows down rather
    // than racing to catch up.
    if (behind_ >= engine::App::kFrame) behind_ = 0;
    if (frames > 0 || dirty_) {
      // The scene counts its changes drawn: no need to look at its objects.
      const uint64_t current = app_.world().scene.drawnChanges();
      const bool moving = animating(app_.world());
      if (current != shown_ || moving) dirty_ = true;
      if (frames > 0) {
        stillFrames_ = current == seen_ && !moving ? stillFrames_ + 1 : 0;
        seen_ = current;
      }
      if (dirty_ && !minimised_) {
        draw();
        shown_ = current;
        dirty_ = false;
      }
    }
    // What the last tap did is on the screen: now the save may take its time.
    app_.presented();
    // Frames that change nothing drawn, with no clip or tween playing: the
    // game waits for the player or a timer, and the window sleeps until
    // then. (Every frame step of the game's controllers either changes what
    // is drawn or waits for input.)
    if (stillFrames_ >= kStillFramesToSleep && !dirty_ && !resizeHeld_) {
      asleep_ = true;
      afterFrame(); // nothing left for later
      if (opts_.audio) opts_.audio->rest();
    }
  }

  void quit() {
    app_.quit();
    close();
  }

  CanvasView view() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return fitCanvas(w, h);
  }

  // A window point (mouse coordinates) in canvas pixels; with high-DPI
  // windows the output has more pixels than the window has points.
  std::optional<engine::Vec2> canvasPoint(int x, int y, bool clamp) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (ww <= 0 || wh <= 0) return std::nullopt;
    const float px = (static_cast<float>(x) + 0.5f) * static_cast<float>(ow) / static_cast<float>(ww);
    const float py = (static_cast<float>(y) + 0.5f) * static_cast<float>(oh) / static_cast<float>(wh);
    const CanvasView v = fitCanvas(ow, oh);
    if (!clamp) return toCanvas(v, px, py);
    return engine::Vec2{std::clamp((px - v.offsetX) / v.scale, 0.0f, engine::kCanvasWidth),
                        std::clamp((py - v.offsetY) / v.scale, 0.0f, engine::kCanvasHeight)};
  }

  void draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const CanvasView v = view();
    scene_.draw(renderer_, app_.world().scene, v);
    if (!opts_.frameShots.empty() && opts_.quitAfterFrames > 0 && drawn_ + 1 == opts_.quitAfterFrames)
      writeFrameShots(v);
    SDL_RenderPresent(renderer_);
    ++drawn_;
    if (!resizeHeld_) drawnScale_ = v.scale;
  }

  // See WindowOptions::frameShots. Failures are logged; the window goes on.
  void writeFrameShots(const CanvasView& v) {
    const std::filesystem::path& folder = opts_.frameShots;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const ImageFunctions* img = sdlImage();
    SDL_Surface* drawn = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    std::string error;
    bool ok =
        img && drawn &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, drawn->pixels, drawn->pitch) == 0;
    if (!ok) error = SDL_GetError();
    if (ok && img->SavePNG(drawn, (folder / "window.png").c_str()) != 0) {
      ok = false;
      error = "cannot write window.png: " + std::string(SDL_GetError());
    }
    SDL_FreeSurface(drawn);
    if (ok)
      ok = SceneRenderer(*opts_.assets, log_)
               .renderToPng(app_.world().scene, (folder / "software.png").string(), error, w, h, v);
    SDL_RendererInfo info{};
    if (ok && SDL_GetRendererInfo(renderer_, &info) == 0) {
      std::ofstream name(folder / "renderer.txt");
      name << info.name << "\n";
      ok = static_cast<bool>(name);
      if (!ok) error = "cannot write renderer.txt";
    }
    if (!ok) log_.error("the frame shots were not written into " + folder.string() + ": " + error);
  }

  void tilt() {
    if (!opts_.device) return;
    engine::Vec3 a = opts_.device->acceleration();
    a.x = (input_.right ? 0.5f : 0.0f) - (input_.left ? 0.5f : 0.0f);
    a.y = (input_.up ? 0.5f : 0.0f) - (input_.down ? 0.5f : 0.0f);
    opts_.device->setAcceleration(a);
  }

  void key(SDL_Keycode k, bool held) {
    bool* which = k == SDLK_LEFT    ? &input_.left
                  : k == SDLK_RIGHT ? &input_.right
                  : k == SDLK_UP    ? &input_.up
                  : k == SDLK_DOWN  ? &input_.down
                                    : nullptr;
    if (!which || *which == held) return;
    *which = held;
    tilt();
  }

  // The window's size changes: until it has kept one size for a moment,
  // what is drawn is the textures of the size before, stretched (drawn anew
  // each time, so the picture follows the window's edge), and once it
  // settles everything is drawn sharp at the new size.
  void resizing() {
    if (!resizeHeld_) {
      resizeHeld_ = true;
      scene_.holdRasterScale(drawnScale_);
    }
    resizeSettles_ = SDL_GetPerformanceCounter() + static_cast<Uint64>(kResizeSettleSeconds * freq_);
    dirty_ = true;
  }

  void settleResize() {
    if (!resizeHeld_ || SDL_GetPerformanceCounter() < resizeSettles_) return;
    resizeHeld_ = false;
    scene_.holdRasterScale(0);
    dirty_ = true;
  }

  void toBackground() {
    app_.background();
    // Keys let go while another window has the focus are never reported.
    input_ = Input{};
    tilt();
  }

  // False when the window closes.
  bool handle(const SDL_Event& e) {
    wake();
    switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_APP_WILLENTERBACKGROUND:
      toBackground();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        toBackground();
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        toBackground();
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_MAXIMIZED:
        minimised_ = false;
        dirty_ = true;
        break;
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        resizing();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
        dirty_ = true;
        break;
      default:
        break;
      }
      break;
#ifdef CAFE_HAVE_X11
    case SDL_SYSWMEVENT:
      if (e.syswm.msg && e.syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent& x = e.syswm.msg->msg.x11.event;
        if (x.type == DestroyNotify && x.xdestroywindow.window == live.xWindow)
          windowGone("the window was destroyed by another program");
      }
      break;
#endif
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      scene_.releaseTextures();
      dirty_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) {
        if (auto p = canvasPoint(e.button.x, e.button.y, false)) app_.press(*p);
        dirty_ = true;
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // A tap fires on the release; one that ends off the canvas fires nothing.
      if (e.button.button == SDL_BUTTON_LEFT) {
        if (auto p = canvasPoint(e.button.x, e.button.y, false))
          app_.release(*p);
        else
          app_.cancelPress();
        dirty_ = true;
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.state & SDL_BUTTON_LMASK) {
        if (auto p = canvasPoint(e.motion.x, e.motion.y, true)) app_.drag(*p);
        dirty_ = true;
      }
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat) key(e.key.keysym.sym, true);
      break;
    case SDL_KEYUP:
      key(e.key.keysym.sym, false);
      break;
    default:
      break;
    }
    return true;
  }

  engine::App& app_;
  const WindowOptions& opts_;
  engine::Log& log_;
  SceneRenderer scene_;
  std::optional<RasterCache> cache_;
  bool started_ = false; // what waits for the first frame has started
  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  double freq_ = 1;
  Uint64 last_ = 0;
  double behind_ = 0;             // real seconds not yet played as game frames
  uint64_t shown_ = ~uint64_t{0}; // the scene's drawn counter on the screen
  uint64_t seen_ = ~uint64_t{0};  // and after the latest game frame
  int stillFrames_ = 0;           // game frames in a row that changed nothing drawn
  bool asleep_ = false;
  long drawn_ = 0;           // frames put on the screen
  float drawnScale_ = 0;     // the canvas's scale in the last sharp frame
  bool resizeHeld_ = false;  // the size changes: textures of drawnScale_, stretched
  Uint64 resizeSettles_ = 0; // when the size counts as settled
  Input input_;
  bool dirty_ = true;
  bool minimised_ = false;
};

namespace {
engine::Log& stderrLog() {
  static StderrLog log;
  return log;
}
} // namespace

GameWindow::GameWindow(engine::App& app, const WindowOptions& opts)
    : impl_(std::make_unique<Impl>(app, opts, opts.log ? *opts.log : stderrLog())) {}
GameWindow::~GameWindow() = default;
int GameWindow::init() { return impl_->open(); }
bool GameWindow::event(const SDL_Event& e) { return impl_->handle(e); }
void GameWindow::frame() { impl_->frame(); }
void GameWindow::quit() { impl_->quit(); }
int GameWindow::msToNextFrame() const { return impl_->msToNextFrame(); }
long GameWindow::framesDrawn() const { return impl_->drawn_; }

CanvasView fitCanvas(int w, int h) {
  CanvasView v;
  if (w <= 0 || h <= 0) return v;
  v.scale =
      std::min(static_cast<float>(w) / engine::kCanvasWidth, static_cast<float>(h) / engine::kCanvasHeight);
  v.offsetX = (static_cast<float>(w) - engine::kCanvasWidth * v.scale) / 2;
  v.offsetY = (static_cast<float>(h) - engine::kCanvasHeight * v.scale) / 2;
  return v;
}

std::optional<engine::Vec2> toCanvas(const CanvasView& view, float x, float y) {
  if (!(view.scale > 0)) return std::nullopt;
  const engine::Vec2 p{(x - view.offsetX) / view.scale, (y - view.offsetY) / view.scale};
  if (p.x < 0 || p.y < 0 || p.x >= engine::kCanvasWidth || p.y >= engine::kCanvasHeight) return std::nullopt;
  return p;
}

int runWindow(engine::App& app, const WindowOptions& opts) {
  GameWindow window(app, opts);
  if (const int code = window.init(); code != 0) return code;
  for (;;) {
    // Sleep in the event queue until the next frame is due (or, with
    // nothing moving, until an event comes).
    const int wait = window.msToNextFrame();
    if (wait < 0 && opts.quitAfterFrames > 0) {
      // Nothing moves and nothing is due: no other frame comes until the
      // player does something, so a run of counted frames ends here.
      if (opts.log)
        opts.log->info("the window closes after " + std::to_string(window.framesDrawn()) + " of the " +
                       std::to_string(opts.quitAfterFrames) + " frames asked for: nothing moves");
      window.quit();
      return 0;
    }
    SDL_Event e;
    bool got = wait < 0   ? SDL_WaitEvent(&e) == 1
               : wait > 0 ? SDL_WaitEventTimeout(&e, wait)
                          : SDL_PollEvent(&e);
    while (got) {
      if (!window.event(e)) {
        window.quit();
        return 0;
      }
      got = SDL_PollEvent(&e);
    }
    window.frame();
    if (opts.quitAfterFrames > 0 && window.framesDrawn() >= opts.quitAfterFrames) {
      window.quit();
      return 0;
    }
  }
}

} // namespace platform
