#include "platform/sdl/renderer.h"

#include "engine/loader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <list>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "engine/loader.h"
#include "engine/text_layout.h"
#include "engine/world.h"
#include "platform/common/svg_size.h"
#include "platform/sdl/raster_cache.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/svg_raster.h"

namespace platform {
namespace {

// Pictures are rasterised per on-screen size; a scale animation makes a new
// size every frame, so old sizes have to go.
constexpr size_t kPictureCacheBytes = size_t{192} << 20;
constexpr size_t kTextCacheBytes = size_t{48} << 20;
constexpr int kMaxRasterSide = 4096;
constexpr size_t kMaxPictureBytes = size_t{8} << 20; // far beyond any drawing of ours
// What the rasters kept on disk are made by: a new renderer, rasteriser or
// library version makes them anew.
const std::string& rasterMaker() {
  static const std::string maker = std::string("cafe-raster 2, ") + CAFE_SVG_RASTERISER + ", SDL_ttf " +
                                   std::to_string(SDL_TTF_MAJOR_VERSION) + "." +
                                   std::to_string(SDL_TTF_MINOR_VERSION) + "." +
                                   std::to_string(SDL_TTF_PATCHLEVEL) + "\n";
  return maker;
}
// The Noto CJK collection: face 0 is the Japanese one.
constexpr const char* kJapaneseFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

class StderrLog final : public engine::Log {
public:
  void info(std::string_view line) override { std::cerr << line << '\n'; }
  void error(std::string_view line) override { std::cerr << "error: " << line << '\n'; }
};

// Clamped before the cast, since a value outside 0 to 255 would wrap in a Uint8. 0.5 gives 127.5,
// which rounds to 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color toSdl(const engine::Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Textures by key, least recently used dropped first once over the byte cap.
class TextureCache {
public:
  explicit TextureCache(size_t byteCap) : cap_(byteCap) {}
  ~TextureCache() { clear(); }
  // The cache owns its textures, so a copy would destroy them a second time.
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of `key`, and in `solid` the part of it that is opaque (see
  // solidPart).
  SDL_Texture* find(const std::string& key, SDL_Rect* solid = nullptr) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    if (solid) *solid = it->second->solid;
    return it->second->texture;
  }

  void put(const std::string& key, SDL_Texture* texture, int w, int h, SDL_Rect solid = {}) {
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    order_.push_front({key, texture, bytes, solid});
    index_[key] = order_.begin();
    bytes_ += bytes;
    // The newest entry always stays, however large.
    while (bytes_ > cap_ && order_.size() > 1) {
      Entry& old = order_.back();
      SDL_DestroyTexture(old.texture);
      bytes_ -= old.bytes;
      index_.erase(old.key);
      order_.pop_back();
    }
  }

  void clear() {
    for (Entry& e : order_) SDL_DestroyTexture(e.texture);
    order_.clear();
    index_.clear();
    bytes_ = 0;
  }

private:
  struct Entry {
    std::string key;
    SDL_Texture* texture;
    size_t bytes;
    SDL_Rect solid;
  };
  std::list<Entry> order_; // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  size_t bytes_ = 0;
  size_t cap_;
};

// An object's place on the output: maps its local points (its own units, y
// up, origin at its centre) to output pixels (origin top left, y down).
struct Placement {
  // The angle is in degrees, counter-clockwise; SDL turns clockwise, which is why the copies below
  // pass it negated.
  engine::WorldTransform world;
  CanvasView view;

  // Scale comes before rotation so that it acts along the object's own axes; the other way round
  // an uneven scale would skew a turned object. The view comes last: screen x 100 at view scale 2
  // and offset 10 lands on pixel 210.
  SDL_FPoint toOutput(float lx, float ly) const {
    const engine::Vec2 r = engine::rotate({lx * world.scale.x, ly * world.scale.y}, world.angle);
    const engine::Vec2 s = engine::World::worldToScreen({world.pos.x + r.x, world.pos.y + r.y});
    return {view.offsetX + s.x * view.scale, view.offsetY + s.y * view.scale};
  }

  // Images and texts are copied into boxes of positive size, so a negative scale has to be passed
  // on as a mirror flag. Filled quads need none, as their corners go through the signed scale.
  SDL_RendererFlip flip() const {
    int f = SDL_FLIP_NONE;
    if (world.scale.x < 0) f |= SDL_FLIP_HORIZONTAL;
    if (world.scale.y < 0) f |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(f);
  }
};

// An SVG as read from disk with its own size, kept so that a new on-screen
// size does not read the file again.
struct PictureSource {
  std::string svg;
  int width = 0, height = 0;
};

SDL_Surface* rasterise(const std::string& svg, int w, int h) {
  return cafe_rasterise_svg(svg.data(), svg.size(), w, h);
}

// Pictures are kept on disk in the rasteriser's own format, texts in their
// blocks' format.
constexpr Uint32 kPictureFormat = SDL_PIXELFORMAT_RGBA32;
constexpr Uint32 kTextFormat = SDL_PIXELFORMAT_ARGB8888;

// What a picture's raster is made from, for the cache's key.
std::string pictureSource(const std::string& svg) { return rasterMaker() + "picture\n" + svg; }

// A raster from the cache as a surface of its own.
SDL_Surface* toSurface(const RasterCache::Raster& r) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, r.width, r.height, 32, r.format);
  if (!s) return nullptr;
  const size_t row = static_cast<size_t>(r.width) * 4;
  for (int y = 0; y < r.height; ++y)
    std::memcpy(static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(s->pitch) * y,
                r.pixels.data() + row * static_cast<size_t>(y), row);
  return s;
}

// A surface kept in `cache`, in `format` (converted when it is in another).
void storeSurface(RasterCache& cache, const std::string& source, SDL_Surface* s, Uint32 format,
                  bool anySize = false) {
  SDL_Surface* converted = s->format->format == format ? nullptr : SDL_ConvertSurfaceFormat(s, format, 0);
  SDL_Surface* out = converted ? converted : s;
  if (out->format->format == format && SDL_LockSurface(out) == 0) {
    cache.store(source, out->w, out->h, format, out->pixels, out->pitch, anySize);
    SDL_UnlockSurface(out);
  }
  if (converted) SDL_FreeSurface(converted);
}

// A rectangle of a w x h raster in `format` (rows `pitch` bytes apart) whose
// every pixel is opaque: the run of opaque pixels through the middle of the
// middle row, grown up and down while the rows are opaque all along it. The
// whole raster for an opaque one (a room, a backdrop), most of a panel with
// round corners; empty when the middle is not opaque (most pictures).
SDL_Rect solidPart(const void* pixels, int w, int h, int pitch, Uint32 format) {
  int bpp = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  if (!SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a) || bpp != 32 || w <= 0 || h <= 0) return {};
  if (a == 0) return {0, 0, w, h};
  auto opaque = [&](int x, int y) {
    Uint32 px;
    std::memcpy(&px, static_cast<const Uint8*>(pixels) + static_cast<ptrdiff_t>(pitch) * y + x * 4, 4);
    return (px & a) == a;
  };
  const int cx = w / 2, cy = h / 2;
  if (!opaque(cx, cy)) return {};
  int left = cx, right = cx + 1;
  while (left > 0 && opaque(left - 1, cy)) --left;
  while (right < w && opaque(right, cy)) ++right;
  auto rowOpaque = [&](int y) {
    for (int x = left; x < right; ++x)
      if (!opaque(x, y)) return false;
    return true;
  };
  int top = cy, bottom = cy + 1;
  while (top > 0 && rowOpaque(top - 1)) --top;
  while (bottom < h && rowOpaque(bottom)) ++bottom;
  return {left, top, right - left, bottom - top};
}

// A texture drawn blended and smoothly scaled, as every picture and text is.
SDL_Texture* blendedTexture(SDL_Texture* t) {
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// A cached raster as a texture, uploaded straight from its pixels.
SDL_Texture* upload(SDL_Renderer* renderer, const RasterCache::Raster& r) {
  SDL_Texture* t = SDL_CreateTexture(renderer, r.format, SDL_TEXTUREACCESS_STATIC, r.width, r.height);
  if (t && SDL_UpdateTexture(t, nullptr, r.pixels.data(), r.width * 4) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  return blendedTexture(t);
}

// The first font file that is there, with its size and time: what the text
// rasters are keyed by.
std::string fileIdentity(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return path + " " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
         std::to_string(st.st_mtim.tv_nsec);
}

} // namespace

SDL_Surface* rasteriseSvg(const std::string& svg, int w, int h, RasterCache* cache) {
  const std::string source = cache ? pictureSource(svg) : std::string();
  if (cache)
    if (const std::optional<RasterCache::Raster> r = cache->find(source, w, h, kPictureFormat))
      if (SDL_Surface* s = toSurface(*r)) return s;
  SDL_Surface* s = rasterise(svg, w, h);
  if (s && cache) storeSurface(*cache, source, s, kPictureFormat);
  return s;
}

struct SceneRenderer::Impl {
  Impl(const engine::AssetSource& assets, engine::Log& log) : assets(assets), log(log) {}

  const engine::AssetSource& assets;
  engine::Log& log;
  SDL_Renderer* renderer = nullptr; // the one the textures belong to
  // On a GPU renderer, flat colours are drawn through one white texel, in the
  // pictures' format, blended and smoothly scaled as they are: every draw of
  // a frame is then in one state. Mesa's software GL makes a program for each
  // state a frame first draws in (loading it from its shader cache still
  // costs about 2 ms of CPU at the start); the flat-colour program is no
  // longer one of them. The software renderer (screenshots) fills as before.
  SDL_Texture* white = nullptr;
  float heldScale = 0; // see holdRasterScale; 0: none
  TextureCache pictures{kPictureCacheBytes};
  TextureCache texts{kTextCacheBytes};
  std::unordered_map<std::string, std::optional<PictureSource>> sources; // empty: bad, reported

  const FontFunctions* ttfLib = nullptr; // SDL_ttf, loaded on the first text not in the cache
  bool ttfStarted = false;
  bool fontFailed = false;
  std::string fontPath;    // found on the first text
  TTF_Font* ttf = nullptr; // opened once, at the size last asked for
  int ttfPx = 0;
  std::optional<engine::FontMetrics> fontMetrics;

  // Rasters made this run, to be written to the cache by storeRasters().
  struct Made {
    std::string source;
    SDL_Surface* surface;
    Uint32 format;
    bool anySize; // found by its source alone (a text's)
  };
  RasterCache* cache = nullptr;
  std::vector<Made> made;
  std::optional<std::string> textKeyBase; // what every text's raster depends on; see textSource

  ~Impl() {
    releaseTextures();
    dropMade();
    closeFonts();
    if (ttfStarted) ttfLib->Quit();
  }

  void dropMade() {
    for (Made& m : made) SDL_FreeSurface(m.surface);
    made.clear();
  }

  // A raster just made: kept for the cache, or freed.
  void madeRaster(std::string source, SDL_Surface* surface, Uint32 format, bool anySize = false) {
    if (cache)
      made.push_back({std::move(source), surface, format, anySize});
    else
      SDL_FreeSurface(surface);
  }

  int storeRasters() {
    int stored = 0;
    if (cache)
      for (const Made& m : made) {
        storeSurface(*cache, m.source, m.surface, m.format, m.anySize);
        ++stored;
      }
    dropMade();
    return stored;
  }

  void releaseTextures() {
    pictures.clear();
    texts.clear();
    if (white) SDL_DestroyTexture(white);
    white = nullptr;
    renderer = nullptr;
  }

  // The white texel for a renderer that draws on a GPU; null for the
  // software one, or when it cannot be made (then flat colours are filled).
  void useRenderer(SDL_Renderer* r) {
    releaseTextures();
    renderer = r;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) return;
    const Uint32 texel = 0xffffffff;
    white = SDL_CreateTexture(r, kPictureFormat, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white && SDL_UpdateTexture(white, nullptr, &texel, 4) != 0) {
      SDL_DestroyTexture(white);
      white = nullptr;
    }
    blendedTexture(white);
  }

  void closeFonts() {
    if (ttf) ttfLib->CloseFont(ttf);
    ttf = nullptr;
    ttfPx = 0;
  }

  const PictureSource* source(const std::string& name) {
    auto it = sources.find(name);
    if (it != sources.end()) return it->second ? &*it->second : nullptr;
    std::optional<PictureSource>& slot = sources[name];
    const std::string file = engine::picturePath(name);
    if (file.empty()) {
      log.error("picture " + engine::quotedName(name) + ": not a plain name under data/art, not read");
      return nullptr;
    }
    engine::AssetFile read = assets.read(file, kMaxPictureBytes);
    if (!read.ok()) {
      log.error("picture \"" + name + "\": " +
                (read.state == engine::AssetFile::State::Missing
                     ? "no file " + file
                     : file + " cannot be read: " + read.problem));
      return nullptr;
    }
    PictureSource src;
    src.svg = std::move(read.bytes);
    // Its own size, read from the file; only a picture that does not state
    // one is rasterised at its natural size to learn it.
    if (const std::optional<SvgSize> size = svgSize(src.svg)) {
      src.width = size->width;
      src.height = size->height;
    } else {
      SDL_Surface* natural = rasterise(src.svg, 0, 0);
      if (!natural || natural->w <= 0 || natural->h <= 0) {
        log.error("picture \"" + name + "\": " + file + " is not a readable SVG (" + SDL_GetError() + ")");
        if (natural) SDL_FreeSurface(natural);
        return nullptr;
      }
      src.width = natural->w;
      src.height = natural->h;
      SDL_FreeSurface(natural);
    }
    slot = std::move(src);
    return &*slot;
  }

  // The picture at w x h output pixels. The rasteriser keeps the SVG's
  // proportions, so for a differently shaped box it rasterises large enough
  // to cover the box and the copy squeezes it in. `solid` (when given) is
  // set to its opaque part (see solidPart), in its texture's pixels.
  SDL_Texture* pictureTexture(const std::string& name, int w, int h, SDL_Rect* solid = nullptr) {
    const std::string key = name + '\n' + std::to_string(w) + 'x' + std::to_string(h);
    if (SDL_Texture* t = pictures.find(key, solid)) return t;
    const PictureSource* src = source(name);
    if (!src) return nullptr;
    const float cover = std::max(static_cast<float>(w) / static_cast<float>(src->width),
                                 static_cast<float>(h) / static_cast<float>(src->height));
    const int rw = std::clamp(static_cast<int>(std::ceil(static_cast<float>(src->width) * cover - 0.01f)), 1,
                              kMaxRasterSide);
    const int rh = std::clamp(static_cast<int>(std::ceil(static_cast<float>(src->height) * cover - 0.01f)), 1,
                              kMaxRasterSide);
    SDL_Texture* t = nullptr;
    SDL_Rect opaquePart{};
    std::string cacheSource;
    if (cache) {
      cacheSource = pictureSource(src->svg);
      if (const std::optional<RasterCache::Raster> r = cache->find(cacheSource, rw, rh, kPictureFormat)) {
        t = upload(renderer, *r);
        opaquePart = solidPart(r->pixels.data(), r->width, r->height, r->width * 4, r->format);
      }
    }
    if (!t) {
      SDL_Surface* surface = rasterise(src->svg, rw, rh);
      if (!surface) {
        log.error("picture \"" + name + "\": cannot rasterise at " + std::to_string(rw) + "x" +
                  std::to_string(rh) + " (" + SDL_GetError() + ")");
        sources[name].reset();
        return nullptr;
      }
      t = blendedTexture(SDL_CreateTextureFromSurface(renderer, surface));
      opaquePart =
          solidPart(surface->pixels, surface->w, surface->h, surface->pitch, surface->format->format);
      madeRaster(std::move(cacheSource), surface, kPictureFormat);
    }
    if (!t) return nullptr;
    pictures.put(key, t, rw, rh, opaquePart);
    if (solid) *solid = opaquePart;
    return t;
  }

  // The font at `px` pixels: opened once, on the first text, and set to
  // each size asked for.
  TTF_Font* font(int px) {
    if (fontFailed) return nullptr;
    if (ttf) {
      if (px != ttfPx && ttfLib->SetFontSize(ttf, px) != 0) return nullptr;
      ttfPx = px;
      return ttf;
    }
    if (!ttfStarted) {
      ttfLib = sdlTtf();
      if (!ttfLib || ttfLib->Init() != 0) {
        fontFailed = true;
        log.error(std::string("text: the font library does not start (") + TTF_GetError() +
                  "); texts are not drawn");
        return nullptr;
      }
      ttfStarted = true;
    }
    std::string tried;
    for (const std::string& path : fontCandidates()) {
      ttf = ttfLib->OpenFontIndex(path.c_str(), px, 0);
      if (ttf) {
        fontPath = path;
        ttfPx = px;
        return ttf;
      }
      tried += (tried.empty() ? "" : ", ") + path + " (" + TTF_GetError() + ")";
    }
    fontFailed = true;
    log.error("text: no font with Japanese glyphs opens; tried " + tried +
              "; set CAFE_FONT to a font file. Texts are not drawn");
    return nullptr;
  }

  static std::vector<std::string> fontCandidates() {
    std::vector<std::string> candidates;
    if (const char* env = std::getenv("CAFE_FONT"); env && *env) candidates.push_back(env);
#ifdef CAFE_GAME_FONT
    // The build's cut of the collection below (tools/fonts/make_desktop_font.py):
    // the same glyphs, opened and shaped faster.
    candidates.push_back(CAFE_GAME_FONT);
#endif
    candidates.push_back(kJapaneseFont);
    return candidates;
  }

  // What a text's raster is made from besides the text and its sizes: the
  // font file that draws it (the first that is there, or the one opened) and
  // the advance widths its lines are broken by.
  const std::string& textKey() {
    if (!textKeyBase) {
      std::string font;
      for (const std::string& path : fontPath.empty() ? fontCandidates() : std::vector<std::string>{fontPath})
        if (font = fileIdentity(path); !font.empty()) break;
      const engine::AssetFile m = assets.read("fonts/metrics.json", engine::FontMetrics::kLimits.maxBytes);
      const std::uint64_t metricsHash = m.ok() ? rasterHash(m.bytes.data(), m.bytes.size()) : 0;
      textKeyBase = rasterMaker() + "text\n" + font + "\n" + std::to_string(metricsHash) + "\n";
    }
    return *textKeyBase;
  }

  void fillQuad(const Placement& p, float x0, float y0, float x1, float y1, SDL_Color c) {
    if (c.a == 0) return;
    const SDL_FPoint corners[4] = {p.toOutput(x0, y0), p.toOutput(x1, y0), p.toOutput(x1, y1),
                                   p.toOutput(x0, y1)};
    fillCorners(corners, c);
  }

  // A quad of one colour, its corners in output pixels in order round it.
  void fillCorners(const SDL_FPoint (&corners)[4], SDL_Color c) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {corners[i], c, {0.5f, 0.5f}};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, white, v, 4, kIndices, 6);
  }

  void fillRect(const engine::Object& o, const Placement& p, const engine::Color& color) {
    fillQuad(p, -o.size.x / 2, -o.size.y / 2, o.size.x / 2, o.size.y / 2, toSdl(color));
  }

  // Where a picture lands (before its turn) and the size its texture is made at.
  struct PicturePlace {
    SDL_FRect dst;
    int textureW, textureH;
  };
  std::optional<PicturePlace> placePicture(const engine::Object& o, const Placement& p) const {
    const float fw = std::abs(o.size.x * p.world.scale.x) * p.view.scale;
    const float fh = std::abs(o.size.y * p.world.scale.y) * p.view.scale;
    if (!(fw > 0) || !(fh > 0)) return std::nullopt;
    const int w = std::max(1, static_cast<int>(std::lround(fw)));
    const int h = std::max(1, static_cast<int>(std::lround(fh)));
    // Held while the window's size changes: the texture of the held size,
    // stretched.
    const float held = heldScale > 0 ? heldScale / p.view.scale : 1;
    const SDL_FPoint centre = p.toOutput(0, 0);
    return PicturePlace{{centre.x - static_cast<float>(w) / 2, centre.y - static_cast<float>(h) / 2,
                         static_cast<float>(w), static_cast<float>(h)},
                        std::max(1, static_cast<int>(std::lround(fw * held))),
                        std::max(1, static_cast<int>(std::lround(fh * held)))};
  }

  void drawImage(const engine::Object& o, const engine::Image& image, const Placement& p) {
    if (image.picture.empty()) return fillRect(o, p, image.color);
    if (channel(image.color.a) == 0) return;
    const std::optional<PicturePlace> at = placePicture(o, p);
    if (!at) return;
    SDL_Texture* t = pictureTexture(image.picture, at->textureW, at->textureH);
    if (!t) return;
    const SDL_Color c = toSdl(image.color);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_RenderCopyExF(renderer, t, nullptr, &at->dst, -p.world.angle, nullptr, p.flip());
  }

  void drawSlider(const engine::Object& o, const engine::Slider& s, const Placement& p) {
    const float x0 = -o.size.x / 2, y0 = -o.size.y / 2, y1 = o.size.y / 2;
    fillQuad(p, x0, y0, o.size.x / 2, y1, toSdl(s.track));
    // An empty or reversed range shows no fill and avoids a division by zero. Value 30 in 20 to 60
    // gives 0.25, so a slider 200 wide is filled from -100 to -50.
    const float frac = s.max > s.min ? std::clamp((s.value - s.min) / (s.max - s.min), 0.0f, 1.0f) : 0.0f;
    if (frac > 0) fillQuad(p, x0, y0, x0 + o.size.x * frac, y1, toSdl(s.fill));
  }

  // The font table the lines are broken by, read on the first text. Without
  // it texts still show, broken as if every character were one em wide.
  const engine::FontMetrics& metrics() {
    // The fallback is stored like a loaded table, so a failed load is tried and logged once.
    if (!fontMetrics) {
      std::string error;
      fontMetrics = engine::loadFontMetrics(assets, error);
      if (!fontMetrics) {
        log.error("text: " + error + "; lines break as if every character were one em wide");
        fontMetrics = engine::FontMetrics::uniform();
      }
    }
    return *fontMetrics;
  }

  // One text as white glyphs (tinted per draw), its lines from the engine's
  // layout at the text's own size and box, drawn at `px` font pixels, each
  // line aligned in the block and one line height below the one before.
  SDL_Surface* renderLines(const engine::Object& o, const engine::Text& text, int px, float fontScale) {
    TTF_Font* f = font(px);
    if (!f) return nullptr;
    const engine::FontMetrics& m = metrics();
    const engine::TextLayout layout = engine::layoutText(m, text.text, text.size, o.size.x);
    const float lineHeight = m.lineHeight(text.size) * fontScale;
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Surface*> lines;
    int width = 0;
    for (const engine::TextLine& l : layout.lines) {
      SDL_Surface* s = l.text.empty() ? nullptr : ttfLib->RenderUTF8_Blended(f, l.text.c_str(), white);
      lines.push_back(s);
      if (s) width = std::max(width, s->w);
    }
    const int height = static_cast<int>(std::ceil(lineHeight * static_cast<float>(lines.size())));
    SDL_Surface* block = nullptr;
    if (width > 0 && height > 0)
      block = SDL_CreateRGBSurfaceWithFormat(0, width, std::max(height, ttfLib->FontHeight(f)), 32,
                                             SDL_PIXELFORMAT_ARGB8888);
    for (size_t i = 0; i < lines.size(); ++i) {
      SDL_Surface* s = lines[i];
      if (!s) continue;
      if (block) {
        int x = 0;
        if (text.align == engine::Align::Center) x = (width - s->w) / 2;
        if (text.align == engine::Align::Right) x = width - s->w;
        SDL_Rect at{x, static_cast<int>(std::lround(lineHeight * static_cast<float>(i))), s->w, s->h};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(s, nullptr, block, &at);
      }
      SDL_FreeSurface(s);
    }
    return block;
  }

  // Texts are drawn at the size they show at (including the object's world
  // scale), so enlarged texts stay sharp; their lines break in the text's
  // own units, the same at every size and on every back-end.
  void drawText(const engine::Object& o, const engine::Text& text, const Placement& p) {
    if (text.text.empty() || fontFailed) return;
    const SDL_Color c = toSdl(text.color);
    if (c.a == 0) return;
    const float sx = std::abs(p.world.scale.x), sy = std::abs(p.world.scale.y);
    if (sx < 1e-4f || sy < 1e-4f) return;
    // Font pixels per text unit; while the window's size changes, those of
    // the held size, stretched.
    const float rasterScale = heldScale > 0 ? heldScale : p.view.scale;
    const float stretch = p.view.scale / rasterScale;
    const float fontScale = rasterScale * sy;
    const int px = static_cast<int>(std::lround(text.size * fontScale));
    if (px < 1) return;

    const std::string key = text.text + '\x1f' + std::to_string(px) + ' ' + std::to_string(text.size) + ' ' +
                            std::to_string(o.size.x) + ' ' + std::to_string(static_cast<int>(text.align));
    SDL_Texture* t = texts.find(key);
    if (!t) {
      // The cache knows a text's raster by everything that shapes it, and so
      // not by its size.
      std::string cacheSource;
      if (cache) {
        char scale[32];
        std::snprintf(scale, sizeof scale, "%a", static_cast<double>(fontScale));
        cacheSource = textKey() + key + '\x1f' + scale;
        if (const std::optional<RasterCache::Raster> r = cache->find(cacheSource, 0, 0, kTextFormat))
          t = upload(renderer, *r);
      }
      if (t) {
        int tw = 0, th = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        texts.put(key, t, tw, th);
      } else {
        SDL_Surface* surface = renderLines(o, text, px, fontScale);
        if (!surface) return; // nothing visible, e.g. only spaces
        t = blendedTexture(SDL_CreateTextureFromSurface(renderer, surface));
        const int sw = surface->w, sh = surface->h;
        madeRaster(std::move(cacheSource), surface, kTextFormat, true);
        if (!t) return;
        texts.put(key, t, sw, sh);
      }
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);

    // Output pixels; a non-uniform scale stretches the laid-out text sideways.
    const float dw = static_cast<float>(tw) * sx / sy * stretch, dh = static_cast<float>(th) * stretch;
    const float rectW = o.size.x * sx * p.view.scale;
    float offset = 0; // along the object's own x axis, from its centre
    if (text.align == engine::Align::Left) offset = -rectW / 2 + dw / 2;
    if (text.align == engine::Align::Right) offset = rectW / 2 - dw / 2;
    if (p.world.scale.x < 0) offset = -offset;
    const float rad = p.world.angle * engine::kPi / 180.0f;
    const SDL_FPoint centre = p.toOutput(0, 0);
    const float cx = centre.x + offset * std::cos(rad), cy = centre.y - offset * std::sin(rad);
    const SDL_FRect dst{cx - dw / 2, cy - dh / 2, dw, dh};
    SDL_RenderCopyExF(renderer, t, nullptr, &dst, -p.world.angle, nullptr, p.flip());
  }

  // Whether `o` paints all of `clip` (output pixels) with an opaque flat
  // colour: a colour box, not turned, whose corners lie beyond every pixel
  // centre of the clip. Whatever was drawn there before it is painted over.
  static bool coversClip(const engine::Object& o, const Placement& p, const SDL_Rect& clip) {
    const bool flat = (o.image && o.image->picture.empty() && toSdl(o.image->color).a == 255) ||
                      (o.spriteColor && toSdl(*o.spriteColor).a == 255);
    // Any turn, even a whole one, is computed in floating point and can leave
    // an edge pixel uncovered.
    if (!flat || p.world.angle != 0.0f) return false;
    const SDL_FPoint a = p.toOutput(-o.size.x / 2, -o.size.y / 2), b = p.toOutput(o.size.x / 2, o.size.y / 2);
    const float margin = 0.25f; // well inside the half pixel to each centre
    return std::min(a.x, b.x) <= static_cast<float>(clip.x) + margin &&
           std::min(a.y, b.y) <= static_cast<float>(clip.y) + margin &&
           std::max(a.x, b.x) >= static_cast<float>(clip.x + clip.w) - margin &&
           std::max(a.y, b.y) >= static_cast<float>(clip.y + clip.h) - margin;
  }

  // The drawing order is a walk of the shown objects, each before its
  // children. `seen` counts the objects that draw something; `cover` becomes
  // the count at the last one that paints the whole clip over.
  void findCover(const engine::Scene& scene, engine::ObjId id, const CanvasView& view, const SDL_Rect& clip,
                 long& seen, long& cover) const {
    const engine::Object& o = scene.at(id);
    if (!o.active) return;
    if (o.image || o.spriteColor || o.slider || o.text) {
      if ((o.image || o.spriteColor) && coversClip(o, Placement{scene.world(id), view}, clip)) cover = seen;
      ++seen;
    }
    for (engine::ObjId c : o.children) findCover(scene, c, view, clip, seen, cover);
  }

  // Marks in `covered` (one flag a row of the clip) the rows that an object
  // drawn from the `from`th on paints over whole with an opaque flat colour
  // or an opaque picture, not turned. The canvas colour is only filled in
  // the others. Pictures so wide are looked up (or made) here, as drawing
  // them would.
  void findCoveredRows(const engine::Scene& scene, engine::ObjId id, const CanvasView& view,
                       const SDL_Rect& clip, long& seen, long from, std::vector<bool>& covered) {
    const engine::Object& o = scene.at(id);
    if (!o.active) return;
    if (o.image || o.spriteColor || o.slider || o.text) {
      const Placement p{scene.world(id), view};
      if (seen++ >= from && p.world.angle == 0.0f) {
        std::optional<SDL_FRect> box;
        const bool flat = (o.image && o.image->picture.empty() && toSdl(o.image->color).a == 255) ||
                          (o.spriteColor && toSdl(*o.spriteColor).a == 255);
        if (flat) {
          const SDL_FPoint a = p.toOutput(-o.size.x / 2, -o.size.y / 2),
                           b = p.toOutput(o.size.x / 2, o.size.y / 2);
          box = SDL_FRect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        } else if (o.image && !o.image->picture.empty() && toSdl(o.image->color).a == 255) {
          if (const std::optional<PicturePlace> at = placePicture(o, p); at && spansClip(at->dst, clip)) {
            SDL_Rect solid{};
            if (pictureTexture(o.image->picture, at->textureW, at->textureH, &solid) && solid.x == 0 &&
                solid.y == 0 && solid.w == at->textureW && solid.h == at->textureH)
              box = at->dst;
          }
        }
        if (box && spansClip(*box, clip)) {
          // Rows whose pixel centres lie well inside the box.
          const int first = std::max(0, static_cast<int>(std::ceil(box->y - 0.25f)) - clip.y);
          const int last =
              std::min(clip.h, static_cast<int>(std::floor(box->y + box->h - 0.75f)) - clip.y + 1);
          for (int row = first; row < last; ++row) covered[static_cast<size_t>(row)] = true;
        }
      }
    }
    for (engine::ObjId c : o.children) findCoveredRows(scene, c, view, clip, seen, from, covered);
  }

  // Whether `box` reaches across every pixel centre of the clip's width.
  static bool spansClip(const SDL_FRect& box, const SDL_Rect& clip) {
    const float margin = 0.25f;
    return box.x <= static_cast<float>(clip.x) + margin &&
           box.x + box.w >= static_cast<float>(clip.x + clip.w) - margin;
  }

  // The canvas colour over `rect` (output pixels), painting over what is there.
  void fillCanvas(const SDL_FRect& rect) {
    if (white) {
      // Opaque: blending leaves exactly the colour, as the fill does.
      fillCorners({{rect.x, rect.y},
                   {rect.x + rect.w, rect.y},
                   {rect.x + rect.w, rect.y + rect.h},
                   {rect.x, rect.y + rect.h}},
                  {kCanvasRgb[0], kCanvasRgb[1], kCanvasRgb[2], 255});
      return;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, kCanvasRgb[0], kCanvasRgb[1], kCanvasRgb[2], 255);
    SDL_RenderFillRectF(renderer, &rect);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }

  // An opaque picture that a frame draws over others (a panel over a room):
  // what is drawn before it is drawn only around its opaque part, which it
  // paints over whole. Mesa's software GL shades every pixel of every
  // picture; under the how-to panel those are a third of a room's frame.
  struct Occluder {
    long index = -1; // in drawing order; none when negative
    SDL_Rect rect{}; // output pixels it paints over whole
  };
  // Each object drawn from the `from`th on, in drawing order: the box it
  // may paint in (none: not known, for texts and sliders).
  using Boxes = std::vector<std::optional<SDL_FRect>>;

  // The box an object paints in, output pixels; and for an opaque picture
  // drawn at its texture's own size, not turned, the part it paints over
  // whole. Pictures are looked up (or made) here, as drawing them would.
  std::optional<SDL_FRect> paintedBox(const engine::Object& o, const Placement& p,
                                      std::optional<SDL_Rect>& solid) {
    if (o.text || o.slider) return std::nullopt;
    if (o.image && !o.image->picture.empty()) {
      const std::optional<PicturePlace> at = placePicture(o, p);
      if (!at) return SDL_FRect{};
      if (p.world.angle != 0.0f) return turnedBox(at->dst);
      SDL_Rect part{};
      int tw = 0, th = 0;
      SDL_Texture* t = channel(o.image->color.a) == 255
                           ? pictureTexture(o.image->picture, at->textureW, at->textureH, &part)
                           : nullptr;
      if (t && part.w > 3 && part.h > 3 && SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) == 0) {
        // The texture is mapped onto the box whole (squeezed by a pixel
        // where its shape asked for one, mirrored when flipped); a pixel
        // samples the two texels nearest its centre each way: a texel and a
        // half in from the opaque part's edge, both are in it.
        const SDL_RendererFlip flip = p.flip();
        if (flip & SDL_FLIP_HORIZONTAL) part.x = tw - part.x - part.w;
        if (flip & SDL_FLIP_VERTICAL) part.y = th - part.y - part.h;
        const float sx = at->dst.w / static_cast<float>(tw), sy = at->dst.h / static_cast<float>(th);
        const int x0 = static_cast<int>(std::ceil(at->dst.x + (static_cast<float>(part.x) + 1.5f) * sx));
        const int y0 = static_cast<int>(std::ceil(at->dst.y + (static_cast<float>(part.y) + 1.5f) * sy));
        const int x1 =
            static_cast<int>(std::floor(at->dst.x + (static_cast<float>(part.x + part.w) - 1.5f) * sx));
        const int y1 =
            static_cast<int>(std::floor(at->dst.y + (static_cast<float>(part.y + part.h) - 1.5f) * sy));
        if (x1 > x0 && y1 > y0) solid = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
      }
      return at->dst;
    }
    const SDL_FPoint a = p.toOutput(-o.size.x / 2, -o.size.y / 2), b = p.toOutput(o.size.x / 2, o.size.y / 2);
    const SDL_FRect box{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    return p.world.angle != 0.0f ? turnedBox(box) : box;
  }

  // The box a rectangle turned about its centre reaches (its circle's, to stay simple).
  static SDL_FRect turnedBox(const SDL_FRect& r) {
    const float half = std::sqrt(r.w * r.w + r.h * r.h) / 2 + 1;
    return {r.x + r.w / 2 - half, r.y + r.h / 2 - half, 2 * half, 2 * half};
  }

  static float overlap(const SDL_FRect& a, const SDL_Rect& b) {
    const float w =
        std::min(a.x + a.w, static_cast<float>(b.x + b.w)) - std::max(a.x, static_cast<float>(b.x));
    const float h =
        std::min(a.y + a.h, static_cast<float>(b.y + b.h)) - std::max(a.y, static_cast<float>(b.y));
    return w > 0 && h > 0 ? w * h : 0;
  }

  void surveyTree(const engine::Scene& scene, engine::ObjId id, const CanvasView& view, long& seen, long from,
                  Boxes& boxes, std::vector<std::pair<long, SDL_Rect>>& solids) {
    const engine::Object& o = scene.at(id);
    if (!o.active) return;
    if ((o.image || o.spriteColor || o.slider || o.text) && seen++ >= from) {
      std::optional<SDL_Rect> solid;
      boxes.push_back(paintedBox(o, Placement{scene.world(id), view}, solid));
      if (solid) solids.emplace_back(seen - 1, *solid);
    }
    for (engine::ObjId c : o.children) surveyTree(scene, c, view, seen, from, boxes, solids);
  }

  // The opaque picture that saves the most painting under it, if it saves
  // an eighth of the clip at least; and every drawn object's box.
  Occluder findOccluder(const engine::Scene& scene, const CanvasView& view, const SDL_Rect& clip, long from,
                        Boxes& boxes) {
    std::vector<std::pair<long, SDL_Rect>> solids;
    long seen = 0;
    surveyTree(scene, 0, view, seen, from, boxes, solids);
    Occluder best;
    float bestSaving = static_cast<float>(clip.w) * static_cast<float>(clip.h) / 8;
    for (const auto& [index, rect] : solids) {
      SDL_Rect inClip{};
      if (!SDL_IntersectRect(&rect, &clip, &inClip)) continue;
      float saving = 0;
      for (long j = from; j < index; ++j)
        saving +=
            boxes[static_cast<size_t>(j - from)] ? overlap(*boxes[static_cast<size_t>(j - from)], inClip) : 0;
      if (saving > bestSaving) {
        bestSaving = saving;
        best = {index, inClip};
      }
    }
    return best;
  }

  void drawObject(const engine::Object& o, const Placement& p) {
    if (o.image) drawImage(o, *o.image, p);
    if (o.spriteColor) fillRect(o, p, *o.spriteColor);
    if (o.slider) drawSlider(o, *o.slider, p);
    if (o.text) drawText(o, *o.text, p);
  }

  // Draws the objects from the `from`th that draws something on (those before
  // it are painted over: neither drawn nor rasterised); those before the
  // occluder that reach under it, in the clip around it.
  void drawTree(const engine::Scene& scene, engine::ObjId id, const CanvasView& view, long& seen, long from,
                const SDL_Rect& clip, const Occluder& occluder, const Boxes& boxes) {
    const engine::Object& o = scene.at(id);
    if (!o.active) return; // the whole subtree is hidden
    if (o.image || o.spriteColor || o.slider || o.text) {
      const long index = seen++;
      if (index >= from) {
        const Placement p{scene.world(id), view};
        const std::optional<SDL_FRect>& box = index - from < static_cast<long>(boxes.size())
                                                  ? boxes[static_cast<size_t>(index - from)]
                                                  : std::nullopt;
        if (index < occluder.index && (!box || overlap(*box, occluder.rect) > 0)) {
          const SDL_Rect& r = occluder.rect;
          const SDL_Rect around[4] = {{clip.x, clip.y, clip.w, r.y - clip.y},
                                      {clip.x, r.y + r.h, clip.w, clip.y + clip.h - (r.y + r.h)},
                                      {clip.x, r.y, r.x - clip.x, r.h},
                                      {r.x + r.w, r.y, clip.x + clip.w - (r.x + r.w), r.h}};
          for (const SDL_Rect& part : around) {
            if (part.w <= 0 || part.h <= 0) continue;
            SDL_RenderSetClipRect(renderer, &part);
            drawObject(o, p);
          }
          SDL_RenderSetClipRect(renderer, &clip);
        } else {
          drawObject(o, p);
        }
      }
    }
    for (engine::ObjId c : o.children) drawTree(scene, c, view, seen, from, clip, occluder, boxes);
  }
};

SceneRenderer::SceneRenderer(const engine::AssetSource& assets, engine::Log& log)
    : impl_(std::make_unique<Impl>(assets, log)) {}

// Defined here, where Impl is complete, as deleting it through the unique_ptr requires.
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::releaseTextures() { impl_->releaseTextures(); }

void SceneRenderer::keepRastersIn(RasterCache* cache) {
  impl_->storeRasters();
  impl_->cache = cache;
}

int SceneRenderer::storeRasters() { return impl_->storeRasters(); }

// Zero or less ends the hold. Cached textures are kept either way; the next draw simply asks for
// other sizes.
void SceneRenderer::holdRasterScale(float scale) { impl_->heldScale = scale > 0 ? scale : 0; }

void SceneRenderer::draw(SDL_Renderer* renderer, const engine::Scene& scene, const CanvasView& view) {
  if (!renderer) return;
  if (impl_->renderer != renderer) impl_->useRenderer(renderer);
  const SDL_FRect canvas{view.offsetX, view.offsetY, engine::kCanvasWidth * view.scale,
                         engine::kCanvasHeight * view.scale};
  const SDL_Rect clip{static_cast<int>(std::lround(canvas.x)), static_cast<int>(std::lround(canvas.y)),
                      static_cast<int>(std::lround(canvas.w)), static_cast<int>(std::lround(canvas.h))};
  long cover = 0;
  if (!scene.objects.empty()) {
    long seen = 0;
    impl_->findCover(scene, 0, view, clip, seen, cover);
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  // On whole pixels the canvas is its clip, and the canvas colour goes only
  // in the rows nothing opaque paints over (the rows left between a room's
  // bars, or none under a full-screen picture); otherwise it goes everywhere.
  if (canvas.x == static_cast<float>(clip.x) && canvas.y == static_cast<float>(clip.y) &&
      canvas.w == static_cast<float>(clip.w) && canvas.h == static_cast<float>(clip.h) && clip.h > 0) {
    std::vector<bool> covered(static_cast<size_t>(clip.h));
    if (!scene.objects.empty()) {
      long seen = 0;
      impl_->findCoveredRows(scene, 0, view, clip, seen, cover, covered);
    }
    for (int row = 0; row < clip.h;) {
      if (covered[static_cast<size_t>(row)]) {
        ++row;
        continue;
      }
      int end = row;
      while (end < clip.h && !covered[static_cast<size_t>(end)]) ++end;
      impl_->fillCanvas(
          {canvas.x, canvas.y + static_cast<float>(row), canvas.w, static_cast<float>(end - row)});
      row = end;
    }
  } else {
    impl_->fillCanvas(canvas);
  }

  SDL_RenderSetClipRect(renderer, &clip);
  if (!scene.objects.empty()) {
    // Only on a GPU: its clip leaves each pixel inside as it was, where the
    // software renderer's scaled copies would sample differently.
    Impl::Boxes boxes;
    const Impl::Occluder occluder =
        impl_->white ? impl_->findOccluder(scene, view, clip, cover, boxes) : Impl::Occluder{};
    long seen = 0;
    impl_->drawTree(scene, 0, view, seen, cover, clip, occluder, boxes);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

bool SceneRenderer::renderToPng(const engine::Scene& scene, const std::string& path, std::string& error) {
  return renderToPng(scene, path, error, static_cast<int>(engine::kCanvasWidth),
                     static_cast<int>(engine::kCanvasHeight), CanvasView{});
}

bool SceneRenderer::renderToPng(const engine::Scene& scene, const std::string& path, std::string& error,
                                int w, int h, const CanvasView& view) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = std::string("cannot make the screenshot surface: ") + SDL_GetError();
    return false;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    error = std::string("cannot make the screenshot renderer: ") + SDL_GetError();
    SDL_FreeSurface(surface);
    return false;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  draw(renderer, scene, view);
  SDL_RenderFlush(renderer);
  impl_->releaseTextures(); // they belong to this renderer
  SDL_DestroyRenderer(renderer);
  const ImageFunctions* img = sdlImage();
  const bool ok = img && img->SavePNG(surface, path.c_str()) == 0;
  if (!ok) error = "cannot write " + path + ": " + IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

bool renderToPng(const engine::Scene& scene, const engine::AssetSource& assets, const std::string& path,
                 std::string& error, engine::Log* log) {
  // Declared before the renderer, which holds a reference to it, so that it is destroyed after it.
  StderrLog fallback;
  SceneRenderer renderer(assets, log ? *log : fallback);
  return renderer.renderToPng(scene, path, error);
}

} // namespace platform
