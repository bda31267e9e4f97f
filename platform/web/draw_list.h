#pragma once
// What the browser page draws: every shown drawable of a scene, in drawing
// order, as one compact JSON array. Each entry carries its object's place on
// the 720 x 1280 screen (centre x/y in pixels from the top left, its size in
// its own units, its world scale and angle) and one thing to draw:
//
//   {"k":"p", "p":"items/knife", "c":[r,g,b,a]}   a picture, stretched over the rectangle, tinted
//   {"k":"r", "c":[r,g,b,a]}                      a flat colour box
//   {"k":"s", "t":[..], "f":[..], "v":0.4}        a slider: track, fill colour, filled fraction
//   {"k":"t", "n":["line", ..], "z":32, "lh":46, "c":[..], "l":"c"}
//       a text: its lines as the engine's layout breaks them (the same
//       breaks as on the desktop), the font size and line height in units,
//       and the alignment (l, c or r)
//
// Transform fields: "x", "y", "w", "h", "sx", "sy", "a" (degrees,
// counter-clockwise). Numbers are rounded to what a screen can show.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene.h"
#include "engine/text_layout.h"

namespace platform {

class DrawList {
public:
  explicit DrawList(engine::FontMetrics metrics) : metrics_(std::move(metrics)) {}

  std::string build(const engine::Scene& scene);

private:
  friend class Writer;
  // A text's lines, kept while it shows (a layout per frame would be waste).
  const std::vector<std::string>& lines(const engine::Text& text, float width);

  engine::FontMetrics metrics_;
  std::map<std::tuple<std::string, float, float>, std::vector<std::string>> lines_;
};

} // namespace platform
