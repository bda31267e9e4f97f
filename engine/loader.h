#pragma once
// Loads a scene from its JSON files under data/scenes/<scene>/ (one file or
// one per area, read in name order). Loading is strict: every problem is
// reported with its file and the object's path, and a scene with problems is
// not started.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/controller.h"
#include "engine/world.h"

namespace engine {

struct LoadResult {
  World world;
  std::vector<std::string> errors; // "data/scenes/X/10_hall.json: Room1/getcup: unknown field "shwn""
  bool ok() const { return errors.empty(); }
};

struct AssetPaths {
  std::filesystem::path root; // the data folder: scenes/, art/, sounds/
  std::filesystem::path scenes() const { return root / "scenes"; }
  std::filesystem::path picture(const std::string& name) const { return root / "art" / (name + ".svg"); }
  std::filesystem::path sound(const std::string& name) const { return root / "sounds" / (name + ".mp3"); }
};

LoadResult loadScene(const std::string& sceneName, const AssetPaths& assets, const Registry& registry);

// The names of the scenes found under data/scenes.
std::vector<std::string> sceneNames(const AssetPaths& assets);

// Parses one colour: "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
bool parseColor(const nlohmann::json& j, Color& out);

} // namespace engine
