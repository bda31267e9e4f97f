// The game's rasteriser is SDL_image 2.6.3's NanoSVG built in and made
// faster: every picture of the game, at the window's usual scale, at the
// screenshots' and at a small one, comes out exactly as SDL_image draws it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/common/folder_assets.h"
#include "platform/common/svg_size.h"
#include "platform/sdl/svg_raster.h"

namespace {

// "" when alike; else where they first differ.
std::string difference(SDL_Surface* want, SDL_Surface* got) {
  if (!want || !got) return std::string("no surface from ") + (want ? "ours" : "SDL_image");
  if (want->w != got->w || want->h != got->h)
    return "size " + std::to_string(got->w) + "x" + std::to_string(got->h) + ", SDL_image's " +
           std::to_string(want->w) + "x" + std::to_string(want->h);
  if (want->format->format != got->format->format) return "another pixel format";
  for (int y = 0; y < want->h; ++y) {
    const auto* a = static_cast<const Uint8*>(want->pixels) + static_cast<ptrdiff_t>(want->pitch) * y;
    const auto* b = static_cast<const Uint8*>(got->pixels) + static_cast<ptrdiff_t>(got->pitch) * y;
    for (int x = 0; x < want->w * 4; ++x)
      if (a[x] != b[x])
        return "pixel " + std::to_string(x / 4) + "," + std::to_string(y) + " channel " +
               std::to_string(x % 4) + ": " + std::to_string(b[x]) + ", SDL_image's " + std::to_string(a[x]);
  }
  return "";
}

TEST(SvgRaster, MakesSdlImagesPixels) {
  const SDL_version* linked = IMG_Linked_Version();
  if (linked->major != 2 || linked->minor != 6 || linked->patch != 3)
    GTEST_SKIP() << "SDL_image " << int{linked->major} << "." << int{linked->minor} << "."
                 << int{linked->patch} << " builds in another NanoSVG than ours (2.6.3's)";
  const platform::FolderAssets assets(CAFE_GAME_DATA);
  std::vector<std::string> files; // under the data folder
  for (const auto& e :
       std::filesystem::recursive_directory_iterator(std::filesystem::path(CAFE_GAME_DATA) / "art"))
    if (e.path().extension() == ".svg")
      files.push_back(std::filesystem::relative(e.path(), CAFE_GAME_DATA).string());
  std::sort(files.begin(), files.end());
  ASSERT_GT(files.size(), 100u);
  // The window's usual 450 x 800 (0.625 of the canvas), the screenshots'
  // 1:1 and a window squeezed small.
  const float scales[] = {0.625f, 1.0f, 0.3f};
  int compared = 0;
  for (const auto& file : files) {
    const std::string svg = assets.read(file, size_t{8} << 20).bytes;
    const auto size = platform::svgSize(svg);
    ASSERT_TRUE(size) << file;
    for (const float scale : scales) {
      const int w = std::max(1, static_cast<int>(size->width * scale));
      const int h = std::max(1, static_cast<int>(size->height * scale));
      SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
      SDL_Surface* want = IMG_LoadSizedSVG_RW(rw, w, h);
      SDL_RWclose(rw);
      SDL_Surface* got = cafe_rasterise_svg(svg.data(), svg.size(), w, h);
      const std::string diff = difference(want, got);
      EXPECT_EQ(diff, "") << file << " at " << w << "x" << h;
      SDL_FreeSurface(want);
      SDL_FreeSurface(got);
      ++compared;
    }
  }
  EXPECT_EQ(compared, static_cast<int>(files.size() * std::size(scales)));
}

TEST(SvgRaster, RefusesWhatIsNotAPicture) {
  const char* bad[] = {"", "not a picture", "<svg width=\"0\" height=\"0\"></svg>", "<svg"};
  for (const char* text : bad) {
    SDL_Surface* s = cafe_rasterise_svg(text, std::strlen(text), 10, 10);
    EXPECT_EQ(s, nullptr) << text;
    if (s) SDL_FreeSurface(s);
  }
  // A text without its zero at the end is read only as far as its size.
  const std::string picture =
      "<svg width=\"4\" height=\"2\"><rect width=\"4\" height=\"2\" fill=\"#fff\"/></svg>";
  std::string padded = picture + "<!--";
  SDL_Surface* s = cafe_rasterise_svg(padded.data(), picture.size(), 0, 0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 4);
  EXPECT_EQ(s->h, 2);
  EXPECT_EQ(static_cast<const Uint8*>(s->pixels)[3], 255);
  SDL_FreeSurface(s);
}

} // namespace
