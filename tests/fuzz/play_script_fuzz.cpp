// The play-script reader on any bytes as a script, played against the real
// game: a script passes or fails with its line and reason, never crashes or
// hangs (a run is held to 30 s of game time).
#include <iostream>

#include "engine/loader.h"
#include "engine/settings.h"
#include "fuzz_support.h"
#include "game/register.h"
#include "platform/common/folder_assets.h"
#include "platform/headless/script_driver.h"

#ifndef CAFE_DATA_DIR
#define CAFE_DATA_DIR "data"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::Registry registry = [] {
    engine::Registry r;
    game::registerBehaviours(r);
    return r;
  }();
  static const bool quiet = [] {
    std::cerr.setstate(std::ios::failbit); // the failing lines' reasons
    std::cout.setstate(std::ios::failbit); // `state`
    return true;
  }();
  (void)quiet;
  static const platform::FolderAssets assets(CAFE_DATA_DIR);
  static const engine::Settings settings = [] {
    engine::Settings s;
    std::string error;
    engine::Settings::load(assets, s, error);
    return s;
  }();
  const std::filesystem::path script = fuzz::workFolder() / "fuzzed.play";
  fuzz::writeFile(script, data, size);
  platform::ScriptOptions options;
  options.script = script;
  options.scene = "KALDERUNE";
  options.maxSeconds = 30;
  const int code = platform::runScript(options, assets, registry, settings, nullptr);
  if (code != 0 && code != 1 && code != 2) std::abort();
  return 0;
}
