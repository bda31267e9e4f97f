/*
 * Loads SDL_image and SDL_ttf at run time, each on the first call of its accessor, and hands out a
 * table of their functions. The outcome, good or bad, is kept in a function-local static, so a
 * failed load is not tried again and later calls return null too.
 */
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

// The functions, or null with SDL's error set to why the library did not load.
template <class Functions> const Functions* functionsOf(const Loaded<Functions>& loaded) {
  // An empty text is the only mark of success, so load() must leave one behind exactly when every
  // function was bound.
  if (loaded.error.empty()) return &loaded.functions;
  // Set anew on each call, as other SDL calls may have replaced it; "%s" keeps a percent sign in
  // the text from being read as a format.
  SDL_SetError("%s", loaded.error.c_str());
  return nullptr;
}

// Loaded for the process's life, as the library is; `bind` looks up each function.
template <class Functions, class Bind>
Loaded<Functions>* load(const char* what, std::initializer_list<const char*> names, Bind bind) {
  // Never deleted, so the function pointers handed out stay valid even while static objects are
  // destroyed at exit.
  auto* l = new Loaded<Functions>;
  if (l->library.load(names, l->error) && bind(l->library, l->functions, l->error))
    l->error.clear();
  else
    l->error = std::string(what) + " does not load: " + l->error;
  return l;
}

} // namespace

const ImageFunctions* sdlImage() {
  static const Loaded<ImageFunctions>* loaded = load<ImageFunctions>(
      "SDL_image", {"libSDL2_image-2.0.so.0", "libSDL2_image-2.0.0.dylib", "SDL2_image.dll"},
      [](SharedLibrary& lib, ImageFunctions& f, std::string& error) {
        return lib.bind(f.SavePNG, "IMG_SavePNG", error);
      });
  return functionsOf(*loaded);
}

const FontFunctions* sdlTtf() {
  static const Loaded<FontFunctions>* loaded =
      load<FontFunctions>("SDL_ttf", {"libSDL2_ttf-2.0.so.0", "libSDL2_ttf-2.0.0.dylib", "SDL2_ttf.dll"},
                          [](SharedLibrary& lib, FontFunctions& f, std::string& error) {
                            // The chain stops at the first name that fails, and callers then get
                            // null, not a half-filled table.
                            return lib.bind(f.Init, "TTF_Init", error) &&
                                   lib.bind(f.Quit, "TTF_Quit", error) &&
                                   lib.bind(f.OpenFontIndex, "TTF_OpenFontIndex", error) &&
                                   lib.bind(f.CloseFont, "TTF_CloseFont", error) &&
                                   lib.bind(f.SetFontSize, "TTF_SetFontSize", error) &&
                                   lib.bind(f.RenderUTF8_Blended, "TTF_RenderUTF8_Blended", error) &&
                                   lib.bind(f.FontHeight, "TTF_FontHeight", error);
                          });
  return functionsOf(*loaded);
}

} // namespace platform
