#pragma once
// Animation clips: keyframed tracks on an object and its children. Clips are
// scene data; an object plays them by name, and playing a clip restarts it.
// At its end a clip leaves every track at its last key, so a clip can show
// objects (and so make a button reachable) when it is done.
#include <array>
#include <string>
#include <vector>

namespace engine {

enum class TrackProp { Shown, Pos, Scale, Angle, Color, Alpha, Picture };

struct Key {
  float t = 0;
  std::array<float, 4> v{}; // numbers (shown: 0/1; pos, scale: x y z; colour: r g b a)
  std::string picture;      // for picture tracks
};

struct Track {
  std::string path; // relative to the playing object; "" is the object itself
  TrackProp prop = TrackProp::Shown;
  std::vector<Key> keys; // sorted by time
};

struct Clip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;

  // A clip that shows or hides objects: while it plays, the game is not in a
  // quiet state and is not saved.
  bool changesShown() const {
    for (const Track& t : tracks)
      if (t.prop == TrackProp::Shown) return true;
    return false;
  }
};

} // namespace engine
