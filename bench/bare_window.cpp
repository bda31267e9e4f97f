// The floor for the game's window start: a bare SDL window and renderer
// opened with the game's flags, one frame presented, then closed. The frame
// is cleared; with --picture it also shows one window-sized picture, drawn
// as the game draws its pictures (a texture in their format, blended and
// smoothly scaled), which is what any frame with a picture in it costs the
// renderer. tools/perf.py times both beside `cafe-escape --frames 1`.
#include <cstdio>
#include <cstring>
#include <vector>

#include <SDL.h>

namespace {

// A window-sized texture of a colour ramp, opaque, drawn over the frame;
// null when it cannot be.
SDL_Texture* drawPicture(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned char* p =
          &pixels[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
      p[0] = static_cast<unsigned char>(x * 255 / w);
      p[1] = static_cast<unsigned char>(y * 255 / h);
      p[2] = 128;
      p[3] = 255;
    }
  const bool ok = SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4) == 0 &&
                  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND) == 0 &&
                  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear) == 0 &&
                  SDL_RenderCopy(renderer, t, nullptr, nullptr) == 0;
  if (ok) return t;
  SDL_DestroyTexture(t);
  return nullptr;
}

} // namespace

int main(int argc, char** argv) {
  const bool picture = argc > 1 && std::strcmp(argv[1], "--picture") == 0;
  if (argc > 2 || (argc == 2 && !picture)) {
    std::fprintf(stderr, "usage: bare_window [--picture]\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "SDL_CreateRenderer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_Texture* shown = picture ? drawPicture(renderer) : nullptr;
  if (picture && !shown) {
    std::fprintf(stderr, "the picture is not drawn: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RenderPresent(renderer);
  if (shown) SDL_DestroyTexture(shown);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
