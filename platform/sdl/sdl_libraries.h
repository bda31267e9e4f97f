#pragma once
// SDL_image and SDL_ttf, loaded when first needed rather than linked (see
// shared_library.h): SDL_image only to write PNG files (the pictures have a
// rasteriser of their own, svg_raster.h), SDL_ttf for the first text not in
// the raster cache. A window starts without either, or FreeType, HarfBuzz
// and the image codecs they bring.
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace platform {

struct ImageFunctions {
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
