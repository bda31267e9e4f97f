#pragma once
// Loads a scene from its JSON files under data/scenes/<scene>/ (one file or
// one per area, read in name order). Loading is strict: every problem is
// reported with its file and the object's path, and a scene with problems is
// not started.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/controller.h"
#include "engine/json_text.h"
#include "engine/text_layout.h"
#include "engine/world.h"

namespace engine {

struct LoadResult {
  World world;
  std::vector<std::string> errors; // "data/scenes/X/10_hall.json: Room1/getcup: unknown field "shwn""
  bool ok() const { return errors.empty(); }
};

// Names that come from the data stay inside their folder: letters, digits,
// "_", "-" and "." (not first), at most 128 characters; a picture may name
// sub-folders of data/art with "/" ("items/knife"). Never "..", an absolute
// path or an empty part.
enum class AssetKind { Scene, Picture, Sound };
bool isAssetName(const std::string& name, AssetKind kind);

// The paths in the data of a scene's folder, a picture and a sound; "" for
// a name that is not a plain asset name, so nothing outside the data is ever read.
std::string sceneFolder(const std::string& name);
std::string picturePath(const std::string& name);
std::string soundPath(const std::string& name);

// A name from the data in double quotes, cut short after 200 characters.
std::string quotedName(const std::string& name);

// What is wrong with a picture name ("" when it is a plain name of a file in data/art).
std::string pictureProblem(const AssetSource& assets, const std::string& picture);

// Bounds of a scene file: far beyond what any scene needs.
inline constexpr JsonLimits kSceneFileLimits{4u << 20, 64, 20000};

// The texts of a scene's files as a load read them, by their paths in the
// data, in the order read.
struct SceneTexts {
  std::vector<std::pair<std::string, std::string>> files;
};

// With `texts` empty, the scene's files are listed and read; with `texts`
// filled by an earlier load, the scene is built from them and no scene file
// is read. Either way `texts` holds the files' texts afterwards.
LoadResult loadScene(const std::string& sceneName, const AssetSource& assets, const Registry& registry,
                     SceneTexts* texts = nullptr);

// The names of the scenes found under data/scenes.
std::vector<std::string> sceneNames(const AssetSource& assets);

// The font's advance widths, which every back-end breaks text lines by. On
// failure `error` names the file and what is wrong with it.
std::optional<FontMetrics> loadFontMetrics(const AssetSource& assets, std::string& error);

} // namespace engine
