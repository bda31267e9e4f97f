#pragma once
// Small value types of the scene layer.
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};

// Colour with alpha, each channel 0..1. Pictures are multiplied by it.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

constexpr float kPi = 3.14159265358979f;

inline Vec2 rotate(Vec2 v, float degrees) {
  const float rad = degrees * kPi / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace engine
