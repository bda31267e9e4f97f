#pragma once
// The scene graph: named objects with their own shown state, a transform
// local to the parent (origin at the parent's centre, y up, reference pixels
// of the 720 x 1280 portrait canvas) and optional components.
//
// Objects live in one vector and refer to each other by index, so a whole
// scene can be copied as a value (the play-script driver probes routes on a
// copy of the world).
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/clip.h"
#include "engine/fields.h"
#include "engine/math.h"

namespace engine {

using ObjId = int;
constexpr ObjId kNoObj = -1;

constexpr float kCanvasWidth = 720;
constexpr float kCanvasHeight = 1280;

enum class Align { Left, Center, Right };

struct Image {
  std::string
      picture; // asset name, e.g. "items/knife" for data/art/items/knife.svg; empty: a flat colour box
  Color color;
};

struct Text {
  std::string text;
  Color color{0, 0, 0, 1}; // the scene data gives each text its colour
  float size = 32;
  Align align = Align::Center;
};

// A click event bound by name to one parameterless operation of a controller
// of the scene (AddDigit also gets `arg`). `doubleOp` is the second event of
// a double-tap button: raised when a tap follows the previous one on the same
// button within `doubleInterval` game seconds.
struct Button {
  std::string op;
  std::string arg;
  std::string doubleOp;
  float doubleInterval = 0.3f;
  bool interactable = true;
  double lastTap = -1e9; // game time of the previous tap, for the double tap
};

struct Toggle {
  bool isOn = false;
  ObjId group = kNoObj;   // the object holding the ToggleGroup
  ObjId graphic = kNoObj; // shown while the toggle is on (the selected look)
};

struct ToggleGroup {
  bool allowSwitchOff = false;
};

struct Slider {
  float min = 0, max = 1, value = 0;
  Color track{0.5f, 0.5f, 0.5f, 1}; // the scene data gives the colours
  Color fill{1, 1, 1, 1};
};

struct SoundSource {
  std::string clip; // asset name under data/sounds, without ".mp3"
  bool mute = false;
  bool loop = false; // plays on and on while its object is shown in the scene (music)
};

// A behaviour attached by name; its fields are handed to the behaviour's
// factory, which must accept every one of them.
struct BehaviourSpec {
  std::string name;
  Fields fields;
};

struct Object {
  std::string name;
  ObjId parent = kNoObj;
  std::vector<ObjId> children;

  bool active = true; // its own shown state
  Vec3 pos;
  Vec3 scale{1, 1, 1};
  float angle = 0; // degrees about the screen's normal, counter-clockwise
  Vec2 size;       // its rectangle, centred on its position

  bool blocks = false; // an overlay: takes taps and lets none through
  bool saved = false;  // kept by the scene-state save
  // Shown exactly while this other object is (its own shown state): a far
  // view's small copy of a thing that changes in a close view.
  ObjId follows = kNoObj;

  std::optional<Image> image;
  std::optional<Text> text;
  std::optional<Button> button;
  std::optional<Toggle> toggle;
  std::optional<ToggleGroup> toggleGroup;
  std::optional<Slider> slider;
  std::optional<Color> spriteColor;
  std::vector<std::string> clips; // the animator: clips this object can play
  std::vector<SoundSource> sounds;
  std::vector<BehaviourSpec> behaviours;

  std::string file; // the scene file it came from, for messages
};

struct WorldTransform {
  Vec2 pos;
  Vec2 scale{1, 1};
  float angle = 0;
};

class Scene {
public:
  std::string name;
  std::vector<Object> objects; // objects[0] is the canvas root
  std::map<std::string, Clip> clipLibrary;

  Scene();

  ObjId add(Object obj, ObjId parent);
  // Room for this many objects in all, and for their names' index.
  void reserve(size_t objectCount);
  // Indexes the objects again: their names, and which follow another.
  void reindex();
  // Learns which objects follow another, once their `follows` are set; the
  // names are indexed as the objects are added.
  void indexFollowers();

  // An object by its unique name or by its path "A/B/C" from the root.
  // kNoObj when absent, or when a bare name is not unique.
  ObjId find(std::string_view nameOrPath) const;
  // How many objects carry this name.
  int count(std::string_view name) const;
  ObjId findChild(ObjId parent, std::string_view relativePath) const;

  Object& at(ObjId id) { return objects.at(static_cast<size_t>(id)); }
  const Object& at(ObjId id) const { return objects.at(static_cast<size_t>(id)); }

  // Shown in the scene: itself and all its parents shown.
  bool shownInScene(ObjId id) const;
  // Gives every object that follows another the shown state of the one it
  // follows; nothing to do while the drawn counter has not moved since.
  void syncFollowers();
  WorldTransform world(ObjId id) const;
  void setWorldPos(ObjId id, Vec2 worldPos);

  // Bumped by whatever changes what the save keeps (an object's shown state
  // or position, a progress key), so the save sees a change without
  // comparing the whole scene every frame. Code that writes an object's
  // `active` or `pos` by hand calls touch(). Such a change is drawn too.
  void touch() {
    ++changes_;
    ++drawn_;
  }
  uint64_t changes() const { return changes_; }
  // Bumped by whatever changes what is drawn: touch(), a clip's tracks, a
  // tween, an operation or a timed step that ran, a frame step that writes
  // a picture, colour, text or place (through set()). The window draws again
  // only when it moved, so a still scene of any size costs nothing.
  void redraw() { ++drawn_; }
  uint64_t drawnChanges() const { return drawn_; }
  // This scene takes the place of one whose count was `before`: its count
  // goes on past that, so the change of scene is a change drawn.
  void redrawAfter(uint64_t before) { drawn_ = std::max(drawn_, before) + 1; }
  // Gives a drawn property its value, a redraw only when that is a change:
  // a frame step writing the same text every frame changes nothing.
  template <class T, class V> void set(T& field, const V& value) {
    if (field == value) return;
    field = value;
    redraw();
  }
  // A hash of everything drawn (the shown objects' places, pictures,
  // colours, sliders and texts): Debug builds check with it that no change
  // drawn slipped past the counter.
  uint64_t drawnFingerprint() const;
  std::string path(ObjId id) const;

  // Depth-first, parents before children, earlier siblings first: the order
  // of drawing (later is on top).
  template <class F> void walk(F&& visit, ObjId from = 0) const {
    visit(from);
    for (ObjId c : at(from).children) walk(visit, c);
  }

private:
  // Each name's first object and how many carry it: a lookup by a view of
  // the name, with no text made for it.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  struct Named {
    ObjId first = kNoObj;
    int count = 0;
  };
  std::unordered_map<std::string, Named, NameHash, std::equal_to<>> byName_;
  void index(ObjId id) {
    Named& n = byName_[objects[static_cast<size_t>(id)].name];
    if (n.count++ == 0) n.first = id;
  }
  std::vector<ObjId> followers_;
  uint64_t followersSynced_ = ~uint64_t{0}; // drawn_ when they were last synced
  uint64_t changes_ = 0;
  uint64_t drawn_ = 0;
};

} // namespace engine
