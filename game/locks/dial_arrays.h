#pragma once
// The value arrays of the seven dial locks. The bag lock is six one-dial
// arrays and the teeth lock three; every array has its own dial objects and
// picture list in the scene data.
#include <array>
#include <vector>

namespace game {

enum DialArray {
  RONumbers,  // rose lock
  KINumbers,  // kitchen lock
  TeaNumbers, // tea lock
  TANumbers,  // teeth lock, first part
  TBNumbers,  // teeth lock, second part
  TCNumbers,  // teeth lock, third part
  BGNumbers,  // bag lock, six one-dial parts
  BGBNumbers,
  BGCNumbers,
  BGDNumbers,
  BGENumbers,
  BGFNumbers,
  GNumbers, // glass lock
  CNumbers, // clock lock
  kDialArrayCount
};

struct DialArrayInfo {
  const char* dials;    // prefix of the dial objects: "roLock" -> roLock1, roLock2, ...
  const char* pictures; // prefix of the pictures
  int pictureCount;     // values run 0 .. pictureCount - 1
  std::vector<int> start;
};

// In the order of the DialArray enum.
const std::array<DialArrayInfo, kDialArrayCount>& dialArrays();

} // namespace game
