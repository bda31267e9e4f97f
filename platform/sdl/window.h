#pragma once
// The game in a desktop window: the portrait canvas letterboxed in a
// resizable 9:16 window, mouse clicks and drags as taps and drags, the arrow
// keys as a tilt of the device, 60 game frames a second, and drawing only
// when something on screen changes. The window runs as callbacks a driver
// calls (init, each event, one frame, quit), so whatever owns the main loop
// (the desktop driver runWindow, a browser's animation frames) drives it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/services.h"
#include "platform/sdl/renderer.h"

union SDL_Event;

namespace platform {

class SdlAudio;

struct WindowOptions {
  const engine::AssetSource* assets = nullptr; // the pictures (art/); must be set
  engine::Log* log = nullptr;                  // standard error when null
  engine::SettableDevice* device = nullptr;    // tilted by the arrow keys when set
  SdlAudio* audio = nullptr;                   // paused while the window sleeps in silence
  std::string title = "cafe-escape";
  std::string icon; // a picture under art/ (its SVG), the window's icon; none when empty
  // runWindow closes the window after drawing this many frames, or sooner
  // once nothing moves and no timer is due (0: never).
  long quitAfterFrames = 0;
  // Where the rasters of pictures and texts are kept between starts (see
  // raster_cache.h); none when empty.
  std::filesystem::path rasterCache;
  // With quitAfterFrames: the last frame is also written into this folder
  // as this window's renderer drew it (window.png, read back before it is
  // shown) and as the software renderer draws the same scene at the same
  // size (software.png), with the renderer's name (renderer.txt). The
  // window's test compares them. Nothing is written when empty.
  std::filesystem::path frameShots;
};

class GameWindow {
public:
  GameWindow(engine::App& app, const WindowOptions& opts);
  ~GameWindow(); // closes the window if quit() did not
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Opens the window: 0, or 2 when no window can be opened (no display).
  int init();
  // One event from the window system; false when the window is to close.
  bool event(const SDL_Event& e);
  // One turn of the loop: plays the game frames due by the clock, draws
  // when the picture changed, then lets the app write its save.
  void frame();
  // The player leaves: the save is written and the window closes.
  void quit();
  // How long the driver may wait for events before frame() is due, in
  // milliseconds (0: at once; -1: until an event, nothing moves and no
  // timer is due). After frames that changed nothing drawn the window
  // sleeps until a timed sequence or the advertising service is due.
  int msToNextFrame() const;
  // Frames drawn so far.
  long framesDrawn() const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The desktop driver: runs the window's callbacks until it is closed; 0
// then, 2 when no window can be opened (no display).
int runWindow(engine::App& app, const WindowOptions& opts);

// The letterboxed canvas in an output of w x h pixels: scaled to fit whole,
// centred, bars on the two other sides.
CanvasView fitCanvas(int w, int h);
// An output pixel as a canvas pixel (origin top left of the 720 x 1280
// canvas); none when it falls in a bar.
std::optional<engine::Vec2> toCanvas(const CanvasView& view, float x, float y);

} // namespace platform
