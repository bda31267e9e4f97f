#pragma once
// What the browser page draws: every shown drawable of a scene, in drawing
// order, as one compact JSON array. Each entry carries its object's place on
// the 720 x 1280 screen (centre x/y in pixels from the top left, its size in
// its own units, its world scale and angle) and one thing to draw:
//
//   {"k":"p", "p":"items/knife", "c":[r,g,b,a]}   a picture, stretched over the rectangle, tinted
//   {"k":"r", "c":[r,g,b,a]}                      a flat colour box
//   {"k":"s", "t":[..], "f":[..], "v":0.4}        a slider: track, fill colour, filled fraction
//   {"k":"t", "s":"text", "z":32, "c":[..], "l":"c"}  a text (size in units; l: l, c or r)
//
// Transform fields: "x", "y", "w", "h", "sx", "sy", "a" (degrees,
// counter-clockwise). Numbers are rounded to what a screen can show.
#include <string>

#include "engine/scene.h"

namespace platform {

std::string drawList(const engine::Scene& scene);

} // namespace platform
