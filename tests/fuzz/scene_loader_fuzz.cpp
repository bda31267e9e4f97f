// The scene loader on any bytes as a scene file, beside the real art and
// sounds: it reports or loads, never crashes; a scene that loads starts and
// runs a second of frames.
#include "engine/loader.h"
#include "engine/log.h"
#include "fuzz_support.h"
#include "game/register.h"
#include "platform/common/folder_assets.h"

#ifndef CAFE_DATA_DIR
#define CAFE_DATA_DIR "data"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  static engine::Registry registry = [] {
    engine::Registry r;
    game::registerBehaviours(r);
    return r;
  }();
  static const fs::path root = [] {
    const fs::path r = fuzz::workFolder() / "data";
    fs::create_directories(r / "scenes");
    fs::create_directory_symlink(fs::absolute(CAFE_DATA_DIR "/art"), r / "art");
    fs::create_directory_symlink(fs::absolute(CAFE_DATA_DIR "/sounds"), r / "sounds");
    return r;
  }();
  fuzz::writeFile(root / "scenes" / "Fuzzed" / "00_fuzzed.json", data, size);
  engine::LoadResult r = engine::loadScene("Fuzzed", platform::FolderAssets(root), registry);
  if (!r.ok()) return 0;
  engine::NullLog log;
  r.world.services.log = &log;
  r.world.start();
  for (int i = 0; i < 60; ++i) r.world.tick(1.0 / 60.0);
  return 0;
}
