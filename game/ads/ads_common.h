#pragma once
// What the three advert controllers share: the way to the advertising
// service, the build's settings and the device language, and the look-up of
// a controller held by another one.
#include <string>
#include <vector>

#include "engine/ads.h"
#include "engine/settings.h"
#include "engine/world.h"

namespace game {

// The running app's advertising service; none in probing copies of the
// world, which must never show or load an advert.
inline engine::AdService* adService(const engine::World& world) { return world.services.ads; }

inline bool japanese(const engine::World& world) {
  return world.services.device && world.services.device->language() == engine::Language::Japanese;
}

inline std::string setting(const engine::World& world, const char* path) {
  return world.services.settings ? world.services.settings->text(path) : std::string();
}

// A request with the keywords of the device language.
inline engine::AdRequest keywordRequest(const engine::World& world, std::vector<std::string> japaneseWords,
                                        std::vector<std::string> otherWords) {
  return engine::AdRequest{japanese(world) ? std::move(japaneseWords) : std::move(otherWords)};
}

// The controller of class T on the object named `object`, or none. Looked up
// in the world at hand each time, so a copy of the world reaches its own.
template <class T> T* controllerOn(engine::World& world, const std::string& object) {
  const engine::ObjId id = world.scene.find(object);
  if (id == engine::kNoObj) return nullptr;
  for (auto& c : world.controllers)
    if (c->self == id)
      if (T* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

// For validate(): the object named `object` carries the behaviour `behaviour`.
inline bool carries(const engine::Scene& scene, const std::string& object, const char* behaviour) {
  const engine::ObjId id = scene.find(object);
  if (id == engine::kNoObj) return false;
  for (const engine::BehaviourSpec& b : scene.at(id).behaviours)
    if (b.name == behaviour) return true;
  return false;
}

// Reads a field naming an object: a non-empty text.
inline void readName(const engine::Fields& fields, const char* field, std::string& into,
                     std::vector<std::string>& errors) {
  if (!fields.has(field)) return;
  if (const std::string* name = fields.text(field); name && !name->empty())
    into = *name;
  else
    errors.push_back(std::string("\"") + field + "\" must be the name of an object");
}

} // namespace game
