// What the renderer draws, read back from an offscreen screenshot of a small
// scene: pictures at their place, a turn counter-clockwise, alpha blending,
// hidden objects left out, and texts in English and Japanese.
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/loader.h"
#include "platform/common/folder_assets.h"
#include "platform/sdl/renderer.h"

namespace {

struct Rgb {
  int r, g, b;
};

class RenderTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    const platform::FolderAssets assets(CAFE_TEST_DATA);
    engine::Registry none;
    engine::LoadResult r = engine::loadScene("Showcase", assets, none);
    ASSERT_TRUE(r.ok()) << r.errors.front();
    const std::string file =
        (std::filesystem::temp_directory_path() / ("cafe-render-" + std::to_string(::getpid()) + ".png"))
            .string();
    std::string error;
    ASSERT_TRUE(platform::renderToPng(r.world.scene, assets, file, error)) << error;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(file);
  }
  static void TearDownTestSuite() { SDL_FreeSurface(shot); }

  // The colour at a screen pixel (origin top left).
  static Rgb at(int x, int y) {
    const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  static bool near(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
  }
  static int pixelsUnlike(int x0, int y0, int x1, int y1, Rgb background) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += !near(at(x, y), background, 30);
    return n;
  }

  static SDL_Surface* shot;
};
SDL_Surface* RenderTest::shot = nullptr;

const Rgb kEspresso{0x5B, 0x3A, 0x29}, kMint{0x8F, 0xC1, 0xA9}, kRose{0xE5, 0x8F, 0x9E},
    kNight{0x2E, 0x3A, 0x59};

TEST_F(RenderTest, CanvasIsPortraitAndEspressoWhereNothingIsDrawn) {
  EXPECT_EQ(shot->w, 720);
  EXPECT_EQ(shot->h, 1280);
  EXPECT_TRUE(near(at(10, 10), kEspresso));
}

TEST_F(RenderTest, PictureLiesWhereItsPositionSays) {
  // "plain" is centred at (180, 240) on screen: mint on the left, rose on the right end.
  EXPECT_TRUE(near(at(120, 240), kMint));
  EXPECT_TRUE(near(at(270, 240), kRose));
}

TEST_F(RenderTest, PositiveAngleTurnsCounterClockwise) {
  // "turned" is centred at (540, 240): a quarter turn counter-clockwise puts
  // the rose end at the top.
  EXPECT_TRUE(near(at(540, 160), kRose));
  EXPECT_TRUE(near(at(540, 300), kMint));
  EXPECT_TRUE(near(at(480, 240), kEspresso)) << "a turned picture is no longer wide";
}

TEST_F(RenderTest, AlphaBlendsOverWhatLiesBelow) {
  EXPECT_TRUE(near(at(250, 490), kNight));
  const Rgb veiled = at(360, 490); // half white over night
  EXPECT_TRUE(near(veiled, {(0x2E + 255) / 2, (0x3A + 255) / 2, (0x59 + 255) / 2}, 10))
      << veiled.r << " " << veiled.g << " " << veiled.b;
}

TEST_F(RenderTest, HiddenParentHidesItsChildren) {
  EXPECT_EQ(pixelsUnlike(300, 1180, 420, 1220, kEspresso), 0);
}

TEST_F(RenderTest, EnglishAndJapaneseTextsAreDrawn) {
  // Both lines put cream glyph pixels into their boxes; a font without
  // Japanese glyphs would leave the second nearly empty or draw boxes.
  const int english = pixelsUnlike(60, 700, 660, 780, kEspresso);
  const int japanese = pixelsUnlike(60, 850, 660, 930, kEspresso);
  EXPECT_GT(english, 800);
  EXPECT_GT(japanese, 1500);
}

TEST_F(RenderTest, SliderFillsItsValue) {
  // A quarter of the bar from its left end, at y = 1090.
  const Rgb fill = at(150, 1090), track = at(500, 1090);
  EXPECT_FALSE(near(fill, track)) << "fill and track look the same";
}

} // namespace
