// The save reader on any bytes as save.json: loading never throws or
// crashes; what loads can be written and reads back the same; a file that
// did not load as a game is never left where the next start reads it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log.h"
#include "engine/save_file.h"
#include "engine/save_storage.h"
#include "game/register.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::MemoryStorage storage;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  storage.files["save.json"] = bytes;
  engine::NullLog log;
  engine::SaveFile file(storage, log, game::kSaveFormat);
  const engine::SaveData loaded = file.load();
  if (file.readOnly()) {
    // A newer version's file: left exactly as it was, never written over.
    if (storage.files["save.json"] != bytes || file.write(loaded)) std::abort();
    return 0;
  }
  engine::SaveData changed = loaded;
  changed.keys["fuzz-written"] = true;
  if (!file.write(changed)) std::abort();
  engine::SaveFile again(storage, log, game::kSaveFormat);
  if (!(again.load() == changed)) std::abort();
  return 0;
}
