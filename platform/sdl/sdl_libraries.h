#pragma once
// SDL_image and SDL_ttf, loaded when first needed rather than linked (see
// shared_library.h): a window whose first frame's pictures and texts all come
// from the raster cache starts without loading either, or FreeType,
// HarfBuzz and the image codecs they bring.
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace platform {

struct ImageFunctions {
  decltype(&::IMG_LoadSizedSVG_RW) LoadSizedSVG_RW = nullptr;
  decltype(&::IMG_SavePNG) SavePNG = nullptr;
};

struct FontFunctions {
  decltype(&::TTF_Init) Init = nullptr;
  decltype(&::TTF_Quit) Quit = nullptr;
  decltype(&::TTF_OpenFontIndex) OpenFontIndex = nullptr;
  decltype(&::TTF_CloseFont) CloseFont = nullptr;
  decltype(&::TTF_SetFontSize) SetFontSize = nullptr;
  decltype(&::TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;
  decltype(&::TTF_FontHeight) FontHeight = nullptr;
};

// The library's functions, loaded on the first call; null when it does not
// load (SDL's error then says why, on every call).
const ImageFunctions* sdlImage();
const FontFunctions* sdlTtf();

} // namespace platform
