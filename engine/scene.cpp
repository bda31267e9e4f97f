/*
 * Holds the scene tree as one vector of objects linked by index, and works out names, paths,
 * visibility and world places from those links. add() keeps the name index current, but `follows`
 * links are only known after indexFollowers() or reindex(). Changes travel through two counters:
 * setWorldPos() moves both by touch(), and syncFollowers() compares the drawn one to skip idle
 * frames. drawnFingerprint() ignores the counters and hashes the visible tree itself, which is
 * what lets it check them.
 */
#include "engine/scene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

// The root always takes index 0 and keeps kNoObj as its parent, which ends every climb towards it.
// It is never put in the name index.
Scene::Scene() {
  Object root;
  root.name = "";
  root.size = {kCanvasWidth, kCanvasHeight};
  objects.push_back(std::move(root));
}

ObjId Scene::add(Object obj, ObjId parent) {
  const ObjId id = static_cast<ObjId>(objects.size());
  obj.parent = parent;
  objects.push_back(std::move(obj));
  index(id);
  // The parent is looked up only after push_back, which may move the whole vector; a reference
  // taken earlier would dangle. For the same reason callers should hold ids, not references,
  // across add().
  at(parent).children.push_back(id);
  return id;
}

void Scene::reserve(size_t objectCount) {
  objects.reserve(objectCount);
  byName_.reserve(objectCount);
}

void Scene::reindex() {
  byName_.clear();
  byName_.reserve(objects.size());
  for (size_t i = 1; i < objects.size(); ++i) index(static_cast<ObjId>(i));
  indexFollowers();
}

void Scene::indexFollowers() {
  followers_.clear();
  // A value the drawn counter does not reach in practice, so the next syncFollowers() runs even if
  // nothing was drawn since.
  followersSynced_ = ~uint64_t{0};
  for (size_t i = 1; i < objects.size(); ++i)
    if (objects[i].follows != kNoObj) followers_.push_back(static_cast<ObjId>(i));
}

void Scene::syncFollowers() {
  // A shown state changed moves the drawn counter: a frame where it did not
  // move has nothing to sync, however many followers the scene has.
  if (followersSynced_ == drawn_) return;
  // Written directly, without touch(): the copying moves no counter, so drawn_ is still the right
  // value to remember below.
  for (ObjId id : followers_) at(id).active = at(at(id).follows).active;
  followersSynced_ = drawn_;
}

int Scene::count(std::string_view name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? 0 : it->second.count;
}

// Walks one name per round and takes the first child that matches, without going back to try a
// later sibling of the same name. An empty path gives the parent itself, and so "A/" gives the
// same object as "A".
ObjId Scene::findChild(ObjId parent, std::string_view relativePath) const {
  ObjId cur = parent;
  while (!relativePath.empty()) {
    const size_t slash = relativePath.find('/');
    const std::string_view part = relativePath.substr(0, slash);
    ObjId next = kNoObj;
    for (ObjId c : at(cur).children)
      if (at(c).name == part) {
        next = c;
        break;
      }
    if (next == kNoObj) return kNoObj;
    cur = next;
    relativePath = slash == std::string_view::npos ? std::string_view{} : relativePath.substr(slash + 1);
  }
  return cur;
}

ObjId Scene::find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) return findChild(0, nameOrPath);
  const auto it = byName_.find(nameOrPath);
  // An ambiguous name is refused rather than resolved to its first object.
  if (it == byName_.end() || it->second.count != 1) return kNoObj;
  return it->second.first;
}

bool Scene::shownInScene(ObjId id) const {
  if (id == kNoObj) return false;
  for (ObjId cur = id; cur != kNoObj; cur = at(cur).parent)
    if (!at(cur).active) return false;
  return true;
}

WorldTransform Scene::world(ObjId id) const {
  if (id == 0 || id == kNoObj) return {};
  const Object& o = at(id);
  const WorldTransform p = world(o.parent);
  WorldTransform w;
  // The parent's scale applies before its rotation, then its position is added. With an unrotated
  // parent at (100, 50) and scale 2, a local (10, 5) lands on (120, 60).
  const Vec2 local = rotate({o.pos.x * p.scale.x, o.pos.y * p.scale.y}, p.angle);
  w.pos = {p.pos.x + local.x, p.pos.y + local.y};
  w.scale = {p.scale.x * o.scale.x, p.scale.y * o.scale.y};
  w.angle = p.angle + o.angle;
  return w;
}

void Scene::setWorldPos(ObjId id, Vec2 worldPos) {
  Object& o = at(id);
  const WorldTransform p = world(o.parent);
  // Undoes world() in reverse order: subtract the parent's position, rotate back, divide by its
  // scale. The world point (120, 60) under a parent at (100, 50) with scale 2 gives (10, 5) again.
  // The object's z is left alone.
  const Vec2 rel = rotate({worldPos.x - p.pos.x, worldPos.y - p.pos.y}, -p.angle);
  // A parent scaled to zero puts every local place on one point, so there is no answer to compute;
  // 0 avoids the division.
  const float x = p.scale.x != 0 ? rel.x / p.scale.x : 0;
  const float y = p.scale.y != 0 ? rel.y / p.scale.y : 0;
  // A behaviour putting its object back where it is, every frame, changes
  // nothing (the way through world units may differ in the last bit).
  constexpr float kSamePlace = 1e-3f;
  // The comparison is with the stored place, not with the last request, so a slow drift is still
  // taken once it adds up to 0.001.
  if (std::abs(x - o.pos.x) < kSamePlace && std::abs(y - o.pos.y) < kSamePlace) return;
  o.pos.x = x;
  o.pos.y = y;
  touch();
}

namespace {

// FNV-1a over the bytes of what is drawn.
class Fingerprint {
public:
  void add(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
  }
  void add(float v) { add(&v, sizeof v); }
  void add(bool v) { add(&v, sizeof v); }
  void add(int v) { add(&v, sizeof v); }
  void add(const std::string& s) {
    // The length goes in first so that neighbouring texts cannot run together: "ab" then "c"
    // hashes differently from "a" then "bc".
    add(static_cast<int>(s.size()));
    add(s.data(), s.size());
  }
  // A colour as it is drawn, 0..255 a channel: a fade whose alpha has grown
  // past 1 draws the same from frame to frame.
  void add(const Color& c) {
    const auto channel = [](float v) {
      return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // An alpha of 1.4 clamps to 255 just as 1.0 does, and 0.5 rounds to 128.
    const unsigned char drawn[4] = {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    add(drawn, sizeof drawn);
  }
  // z is left out of the hash, so a change in depth alone does not show.
  void add(const Vec3& v) { add(v.x), add(v.y); }
  uint64_t value() const { return h_; }

private:
  uint64_t h_ = 1469598103934665603ull;
};

} // namespace

// Each optional part adds whether it is present before its values, so a missing part cannot be
// mistaken for the values that follow. A property that starts being drawn has to be added here
// too, or the Debug check cannot notice it changing.
uint64_t Scene::drawnFingerprint() const {
  Fingerprint f;
  f.add(name);
  auto visit = [&](auto&& self, ObjId id) -> void {
    const Object& o = at(id);
    if (!o.active) return; // a hidden subtree draws nothing
    f.add(id);
    f.add(o.pos), f.add(o.scale), f.add(o.angle), f.add(o.size.x), f.add(o.size.y);
    f.add(o.image.has_value());
    if (o.image) f.add(o.image->picture), f.add(o.image->color);
    f.add(o.spriteColor.has_value());
    if (o.spriteColor) f.add(*o.spriteColor);
    f.add(o.slider.has_value());
    if (o.slider) {
      f.add(o.slider->min), f.add(o.slider->max), f.add(o.slider->value);
      f.add(o.slider->track), f.add(o.slider->fill);
    }
    f.add(o.text.has_value());
    if (o.text) {
      f.add(o.text->text), f.add(o.text->color), f.add(o.text->size);
      f.add(static_cast<int>(o.text->align));
    }
    for (ObjId c : o.children) self(self, c);
  };
  visit(visit, 0);
  return f.value();
}

// The root adds nothing, so its direct child is just "Hall" and a grandchild "Hall/Door". A path
// of one name has no slash, and find() therefore treats it as a bare name that must be unique.
std::string Scene::path(ObjId id) const {
  if (id <= 0) return "";
  const std::string parentPath = path(at(id).parent);
  return parentPath.empty() ? at(id).name : parentPath + "/" + at(id).name;
}

} // namespace engine
