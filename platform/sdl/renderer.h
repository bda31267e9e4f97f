#pragma once
// Draws a scene with SDL2: pictures rasterised from the SVG art at their
// on-screen size, flat colour boxes, slider bars and texts (with Japanese
// glyphs), each turned by its world angle. The same drawing serves the window
// (the canvas letterboxed and scaled) and the offscreen screenshots of
// headless runs (1:1, software renderer, no display needed).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/scene.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class RasterCache;

// Where the 720 x 1280 canvas lands on the output:
// output pixel = offset + canvas pixel * scale.
struct CanvasView {
  float scale = 1;
  float offsetX = 0, offsetY = 0;
};

// Espresso, the canvas colour wherever no object is drawn.
constexpr unsigned char kCanvasRgb[3] = {0x5B, 0x3A, 0x29};

class SceneRenderer {
public:
  // Pictures come from art/<picture>.svg of the assets, which outlive the
  // renderer. Missing pictures and a missing font are reported to `log` once each.
  SceneRenderer(const engine::AssetSource& assets, engine::Log& log);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Fills the canvas area with espresso and draws every shown object, in
  // drawing order, clipped to the canvas. Textures are kept for the renderer
  // last drawn with; drawing with another renderer drops them first.
  void draw(SDL_Renderer* renderer, const engine::Scene& scene, const CanvasView& view);

  // Frees every texture made for the current renderer. Call it before that
  // renderer is destroyed (or after its device was reset).
  void releaseTextures();

  // While a window's size changes: pictures and texts are drawn from the
  // textures made at `scale` (output pixels per canvas pixel), stretched to
  // the size they show at, so nothing is rasterised again for each size the
  // window passes through. 0 lets go: each is drawn sharp at its own size.
  void holdRasterScale(float scale);

  // Keeps the rasters of pictures and texts in `cache` (which outlives the
  // renderer; null: none), so that a later start uploads them instead of
  // rasterising. New rasters are written by storeRasters(), not while drawing.
  void keepRastersIn(RasterCache* cache);
  // Writes the rasters made since the last call into the cache: how many.
  int storeRasters();

  // Renders the whole canvas 1:1 offscreen and writes it as a PNG file.
  bool renderToPng(const engine::Scene& scene, const std::string& path, std::string& error);
  // The same, into an output of width x height pixels (black where the
  // canvas does not reach) with the canvas placed as `view` says.
  bool renderToPng(const engine::Scene& scene, const std::string& path, std::string& error, int width,
                   int height, const CanvasView& view);

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The SVG `svg` rasterised at w x h, through `cache` when there is one (a
// miss is stored at once); null with SDL's error set when it cannot be.
SDL_Surface* rasteriseSvg(const std::string& svg, int w, int h, RasterCache* cache);

// One screenshot without a long-lived renderer (headless runs). Problems with
// pictures or the font go to `log`, or to standard error when it is null.
bool renderToPng(const engine::Scene& scene, const engine::AssetSource& assets, const std::string& path,
                 std::string& error, engine::Log* log = nullptr);

} // namespace platform
