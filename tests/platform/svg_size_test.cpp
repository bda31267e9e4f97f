// A picture's natural size comes from its file, without rasterising it.
#include <gtest/gtest.h>

#include "platform/common/svg_size.h"

namespace {

struct Case {
  const char* svg;
  int w, h; // 0 x 0: no usable size
};

TEST(SvgSize, ReadsTheRootElement) {
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="960" viewBox="0 0 720 960">)", 720,
       960},
      {R"(<?xml version="1.0"?><!-- a note --><svg width='64px' height='32px'><rect/></svg>)", 64, 32},
      {"<svg\n  height=\"10.2\"\n  width=\"7.5\">", 8, 11}, // rounded up, any order
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300,150">)", 300, 150}, // viewBox alone
      {R"(<svg stroke-width="3" width="40" height="20">)", 40, 20}, // not fooled by stroke-width
      {R"(<svgx width="5" height="5"><svg width="9" height="9">)", 9, 9},
      {R"(<svg width="100%" height="100%" viewBox="0 0 10 10">)", 0, 0}, // relative units: rasterise instead
      {R"(<svg width="0" height="10">)", 0, 0},
      {R"(<svg width="1e400" height="10">)", 0, 0},
      {R"(<svg viewBox="0 0 -1 5">)", 0, 0},
      {R"(<svg>)", 0, 0},
      {"not a picture", 0, 0},
      {R"(<svg width="5" height="5")", 0, 0}, // the tag never closes
  };
  for (const Case& c : cases) {
    const auto size = platform::svgSize(c.svg);
    if (c.w == 0) {
      EXPECT_FALSE(size.has_value()) << c.svg;
    } else {
      ASSERT_TRUE(size.has_value()) << c.svg;
      EXPECT_EQ(size->width, c.w) << c.svg;
      EXPECT_EQ(size->height, c.h) << c.svg;
    }
  }
}

} // namespace
