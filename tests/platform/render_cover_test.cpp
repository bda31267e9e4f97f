// What an opaque colour box over the whole canvas paints over is neither
// drawn nor rasterised (the game's full-screen panels over a room), and the
// screenshot is the same as if it were: a picture below such a box is never
// read, while one below a box that lets anything through is.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "error_lines.h"

#include "engine/scene.h"
#include "platform/common/folder_assets.h"
#include "platform/sdl/renderer.h"

namespace {

struct Case {
  const char* name;
  engine::Vec2 size; // the box's, centred on the canvas
  float alpha;
  float angle;
  bool boxFirst;    // the box drawn before the picture, not after it
  bool pictureRead; // the picture below is read (and drawn)
};

class CoverTest : public ::testing::TestWithParam<Case> {};

TEST_P(CoverTest, WhatAnOpaqueFullCanvasBoxHidesIsNotDrawn) {
  const Case& c = GetParam();
  engine::Scene scene;
  engine::Object picture;
  picture.name = "below";
  picture.size = {200, 200};
  picture.image = engine::Image{"nowhere/below", {1, 1, 1, 1}}; // no such file: reading it is logged
  engine::Object box;
  box.name = "box";
  box.size = c.size;
  box.angle = c.angle;
  box.image = engine::Image{"", {0.18f, 0.23f, 0.35f, c.alpha}};
  engine::Object above;
  above.name = "above";
  above.size = {100, 100};
  above.spriteColor = engine::Color{0.9f, 0.56f, 0.62f, 1};
  if (c.boxFirst) {
    scene.add(box, 0);
    scene.add(picture, 0);
  } else {
    scene.add(picture, 0);
    scene.add(box, 0);
  }
  scene.add(above, 0);

  const platform::FolderAssets assets(CAFE_TEST_DATA);
  ErrorLines log;
  const std::string file =
      (std::filesystem::temp_directory_path() / ("cafe-cover-" + std::to_string(::getpid()) + ".png"))
          .string();
  std::string error;
  ASSERT_TRUE(platform::renderToPng(scene, assets, file, error, &log)) << error;
  bool read = false;
  for (const std::string& e : log.errors) read = read || e.find("nowhere/below") != std::string::npos;
  EXPECT_EQ(read, c.pictureRead);

  // What is on top is drawn either way: the box's colour around the small
  // square above it, where the box is opaque and covers the canvas.
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  std::filesystem::remove(file);
  auto at = [&](int x, int y) {
    const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(360, 640), (std::vector<int>{0xE6, 0x8F, 0x9E})) << "the square above";
  if (!c.pictureRead) {
    const std::vector<int> night{0x2E, 0x3B, 0x59};
    for (const auto& [x, y] : {std::pair{0, 0}, {719, 1279}, {360, 500}, {719, 0}})
      EXPECT_EQ(at(x, y), night) << x << "," << y;
  }
  SDL_FreeSurface(shot);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoverTest,
                         ::testing::Values(Case{"opaque_over_the_canvas", {720, 1280}, 1, 0, false, false},
                                           Case{"larger_than_the_canvas", {800, 1400}, 1, 0, false, false},
                                           Case{"turned_a_whole_turn", {720, 1280}, 1, 360, false, true},
                                           Case{"let_through_a_little", {720, 1280}, 0.99f, 0, false, true},
                                           Case{"a_pixel_short_of_the_edge", {718, 1280}, 1, 0, false, true},
                                           Case{"turned", {720, 1280}, 1, 10, false, true},
                                           Case{"drawn_before_the_picture", {720, 1280}, 1, 0, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
