#pragma once
// The pictures' rasteriser: the copy of NanoSVG in platform/sdl/nanosvg (the
// one SDL_image 2.6.3 builds in), called as SDL_image's IMG_LoadSizedSVG_RW
// calls it, so the pixels are the ones SDL_image made. Built into the game,
// it needs no library loaded before a first start's pictures.
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

struct SDL_Surface;

// Names the rasteriser, for what is kept of its pictures.
#define CAFE_SVG_RASTERISER "NanoSVG of SDL_image 2.6.3, made faster, same pixels"

// The SVG text `svg` (`size` bytes, need not end in a zero) as an RGBA32
// surface scaled to fit width x height with its proportions kept (0 for
// either: from the other; both 0: its own size). Null when it cannot be
// read or the memory runs out; SDL's error then says which.
struct SDL_Surface* cafe_rasterise_svg(const char* svg, size_t size, int width, int height);

#ifdef __cplusplus
}
#endif
