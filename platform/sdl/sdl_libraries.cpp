#include "platform/sdl/sdl_libraries.h"

#include <string>

#include "platform/sdl/shared_library.h"

namespace platform {
namespace {

template <class Functions> struct Loaded {
  SharedLibrary library;
  Functions functions;
  std::string error; // why it did not load; empty when it did
};

} // namespace

const ImageFunctions* sdlImage() {
  static Loaded<ImageFunctions>* loaded = [] {
    auto* l = new Loaded<ImageFunctions>; // for the process's life, as the library is
    ImageFunctions& f = l->functions;
    if (!(l->library.load({"libSDL2_image-2.0.so.0", "libSDL2_image-2.0.0.dylib", "SDL2_image.dll"},
                          l->error) &&
          l->library.bind(f.LoadSizedSVG_RW, "IMG_LoadSizedSVG_RW", l->error) &&
          l->library.bind(f.SavePNG, "IMG_SavePNG", l->error)))
      l->error = "SDL_image does not load: " + l->error;
    else
      l->error.clear();
    return l;
  }();
  if (!loaded->error.empty()) {
    SDL_SetError("%s", loaded->error.c_str());
    return nullptr;
  }
  return &loaded->functions;
}

const FontFunctions* sdlTtf() {
  static Loaded<FontFunctions>* loaded = [] {
    auto* l = new Loaded<FontFunctions>;
    FontFunctions& f = l->functions;
    if (!(l->library.load({"libSDL2_ttf-2.0.so.0", "libSDL2_ttf-2.0.0.dylib", "SDL2_ttf.dll"}, l->error) &&
          l->library.bind(f.Init, "TTF_Init", l->error) && l->library.bind(f.Quit, "TTF_Quit", l->error) &&
          l->library.bind(f.OpenFontIndex, "TTF_OpenFontIndex", l->error) &&
          l->library.bind(f.CloseFont, "TTF_CloseFont", l->error) &&
          l->library.bind(f.SetFontSize, "TTF_SetFontSize", l->error) &&
          l->library.bind(f.RenderUTF8_Blended, "TTF_RenderUTF8_Blended", l->error) &&
          l->library.bind(f.FontHeight, "TTF_FontHeight", l->error)))
      l->error = "SDL_ttf does not load: " + l->error;
    else
      l->error.clear();
    return l;
  }();
  if (!loaded->error.empty()) {
    SDL_SetError("%s", loaded->error.c_str());
    return nullptr;
  }
  return &loaded->functions;
}

} // namespace platform
