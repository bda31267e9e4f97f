#pragma once
// Plays a play script against the app, headless, at a fixed 60 frames a
// second. A play script is the player's-eye test of the game: it presses
// the buttons a player can reach and checks what the game shows, logs,
// plays and keeps.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/controller.h"
#include "engine/loader.h"
#include "engine/services.h"
#include "engine/settings.h"

namespace platform {

struct ScriptOptions {
  std::filesystem::path script;
  std::filesystem::path dataDir; // empty: a fresh temporary folder
  std::string scene = "TitleScene";
  engine::Language language = engine::Language::Other;
  bool online = true;
  std::filesystem::path screenshot; // the final frame, when set
  bool verbose = false;
  double maxSeconds = 0; // fails a script that plays longer (game seconds); 0: no limit
  // The process ends right after the script: its temporary folder is still
  // removed, but the app and its scenes are left for the exit to take back
  // whole instead of being freed object by object.
  bool exitsAfter = false;
};

// Renders a scene to a PNG file; set by the back-end that can draw.
using ShotFunction =
    std::function<bool(const engine::Scene&, const std::filesystem::path&, std::string& error)>;

// Returns the process exit code: 0 when every line passed, 1 at the first
// failing line (its number and the reason are printed), 2 for bad usage.
// `settings` are the build settings as the caller read them.
int runScript(const ScriptOptions& options, const engine::AssetSource& assets,
              const engine::Registry& registry, const engine::Settings& settings, const ShotFunction& shot);

} // namespace platform
