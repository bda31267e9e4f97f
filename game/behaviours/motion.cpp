#include "game/behaviours/motion.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace game {

using namespace engine;

namespace {

Vec2 worldUnits(const Scene& s, ObjId id) {
  const Vec2 p = s.world(id).pos;
  return {p.x / kPixelsPerUnit, p.y / kPixelsPerUnit};
}

// z = 0, touching the scene only when that is a change.
void flatten(Scene& s, ObjId id) {
  if (s.at(id).pos.z == 0) return;
  s.at(id).pos.z = 0;
  s.touch();
}

// Sets the world position (x, y, 0), in units.
void placeAt(Scene& s, ObjId id, Vec2 units) {
  s.setWorldPos(id, {units.x * kPixelsPerUnit, units.y * kPixelsPerUnit});
  flatten(s, id);
}

} // namespace

double roundToTenths(double value) {
  // nearbyint rounds halves to even in the default rounding mode.
  return std::nearbyint(value * 10.0) / 10.0;
}

void Drag2::press(Vec2 screenPoint) {
  // A drag takes the object when the press lands on it, and holds it until
  // the release, however fast the pointer moves in between.
  held = scene().shownInScene(self) && world->contains(self, World::screenToWorld(screenPoint));
}

void Drag2::drag(Vec2 screenPoint) {
  if (!held || !scene().shownInScene(self)) return;
  scene().setWorldPos(self, World::screenToWorld(screenPoint));
  flatten(scene(), self);
}

void Drag2::release(Vec2 /*screenPoint*/) { held = false; }

Registry::Factory Gyro::factory() {
  return [](const engine::Fields& f, std::vector<std::string>& errors) -> std::unique_ptr<Controller> {
    rejectUnknownFields(f, {"shiftModofier"}, errors);
    auto g = std::make_unique<Gyro>();
    if (f.has("shiftModofier")) {
      if (const std::optional<double> shift = f.number("shiftModofier"))
        g->shiftModofier = static_cast<float>(*shift);
      else
        errors.push_back("\"shiftModofier\" must be a number");
    }
    return g;
  };
}

void Gyro::frame() {
  const Device* device = world->services.device;
  if (!device) return;
  const double rate = roundToTenths(static_cast<double>(device->gyroRate().y));
  // Along the object's own x axis, per frame (not scaled by the frame time).
  const float shift = shiftModofier * static_cast<float>(rate);
  const WorldTransform w = scene().world(self);
  const Vec2 step = rotate({shift * kPixelsPerUnit, 0}, w.angle);
  scene().setWorldPos(self, {w.pos.x + step.x, w.pos.y + step.y});
}

void Spaceship::frame() {
  const Device* device = world->services.device;
  dirX = (device ? device->acceleration().x : 0.0f) * moveSpeed;
  const Vec2 u = worldUnits(scene(), self);
  placeAt(scene(), self, {std::clamp(u.x, -2.0f, 2.0f), u.y});
}

void Spaceship::fixedStep() {
  velocity = {dirX, 0};
  const Vec2 u = worldUnits(scene(), self);
  const float dt = static_cast<float>(World::kFixedStep);
  placeAt(scene(), self, {u.x + velocity.x * dt, u.y + velocity.y * dt});
}

void Stayinside::frame() {
  const Vec2 u = worldUnits(scene(), self);
  placeAt(scene(), self, {std::clamp(u.x, -2.0f, 2.0f), std::clamp(u.y, -1.6f, 4.0f)});
}

} // namespace game
