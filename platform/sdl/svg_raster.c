// See svg_raster.h. NanoSVG is built here with the C library replaced by
// SDL's, as SDL_image builds it, so that parsing, sorting and rounding are
// the same calls.
#include "platform/sdl/svg_raster.h"

#include <SDL.h>

// These defines must come before the NanoSVG includes, whose code is compiled with them; its
// memory then comes from SDL_malloc and goes back through SDL_free.
#define free SDL_free
#define malloc SDL_malloc
#undef memcpy
#define memcpy SDL_memcpy
#undef memset
#define memset SDL_memset
#define qsort SDL_qsort
#define realloc SDL_realloc
#define sscanf SDL_sscanf
#undef strchr
#define strchr SDL_strchr
#undef strcmp
#define strcmp SDL_strcmp
#undef strncmp
#define strncmp SDL_strncmp
#undef strncpy
// SDL_strlcpy counts the closing zero, so a count of 64 copies at most 63 characters, and it does
// not pad the rest with zeros.
#define strncpy SDL_strlcpy
#define strlen SDL_strlen
#define strstr SDL_strstr
#define strtol SDL_strtol
#define strtoll SDL_strtoll

#define acosf SDL_acosf
#define atan2f SDL_atan2f
#define cosf SDL_cosf
#define ceilf SDL_ceilf
#define fabs SDL_fabs
#define fabsf SDL_fabsf
#define floorf SDL_floorf
#define fmodf SDL_fmodf
#define pow SDL_pow
#define sinf SDL_sinf
#define sqrt SDL_sqrt
#define sqrtf SDL_sqrtf
#define tanf SDL_tanf
#define roundf SDL_roundf
#ifndef FLT_MAX
#define FLT_MAX 3.402823466e+38F
#endif
#undef HAVE_STDIO_H

#define NSVG_EXPORT static
#define NANOSVG_IMPLEMENTATION
#include "platform/sdl/nanosvg/nanosvg.h"
#define NANOSVGRAST_IMPLEMENTATION
#include "platform/sdl/nanosvg/nanosvgrast.h"

SDL_Surface* cafe_rasterise_svg(const char* svg, size_t size, int width, int height) {
  // The parser writes into its text.
  char* data = (char*)SDL_malloc(size + 1);
  if (!data) {
    SDL_OutOfMemory();
    return NULL;
  }
  SDL_memcpy(data, svg, size);
  // The parser stops at this zero, which svg itself may lack; hence the extra byte allocated.
  data[size] = '\0';
  // Units as SDL_image reads them: pixels at 96 DPI.
  NSVGimage* image = nsvgParse(data, "px", 96.0f);
  SDL_free(data);
  // Both sizes are divisors below, so an image without a positive width and height is refused
  // here.
  if (!image || image->width <= 0.0f || image->height <= 0.0f) {
    SDL_SetError("Couldn't parse SVG image");
    if (image) nsvgDelete(image);
    return NULL;
  }
  NSVGrasterizer* rasterizer = nsvgCreateRasterizer();
  if (!rasterizer) {
    SDL_SetError("Couldn't create SVG rasterizer");
    nsvgDelete(image);
    return NULL;
  }
  float scale = 1.0f;
  if (width > 0 && height > 0) {
    const float scaleX = (float)width / image->width;
    const float scaleY = (float)height / image->height;
    // The smaller ratio fits both sides: 64 x 32 into 256 x 256 gives 4 and 8, so 4 is used and
    // the result is 256 x 128.
    scale = SDL_min(scaleX, scaleY);
  } else if (width > 0) {
    scale = (float)width / image->width;
  } else if (height > 0) {
    scale = (float)height / image->height;
  }
  // Rounding up keeps a partly covered last column or row: 10.5 wide at scale 1 becomes 11. RGBA32
  // is R, G, B, A in byte order on any machine, as NanoSVG writes it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, (int)SDL_ceilf(image->width * scale),
                                     (int)SDL_ceilf(image->height * scale), 32, SDL_PIXELFORMAT_RGBA32);
  // Without a surface, drawing is skipped but both deletes still run, and null is returned with
  // SDL's own error.
  if (surface)
    nsvgRasterize(rasterizer, image, 0.0f, 0.0f, scale, (unsigned char*)surface->pixels, surface->w,
                  surface->h, surface->pitch);
  nsvgDeleteRasterizer(rasterizer);
  nsvgDelete(image);
  return surface;
}
