#pragma once
// The game's one way to its progress keys and the save. A key, once marked,
// stays for the rest of the game; only a new game removes the save file.
#include <string>

#include "engine/world.h"

namespace game {

class ProgressStore {
public:
  explicit ProgressStore(engine::World& world) : world_(world) {}

  void MarkDone(const std::string& key) { world_.markDone(key); }
  bool IsDone(const std::string& key) const { return world_.isDone(key); }
  bool ReadValue(const std::string& key, bool fallback) const {
    const auto it = world_.keys.find(key);
    return it == world_.keys.end() ? fallback : it->second;
  }
  void DeleteSaveFile() {
    if (world_.host)
      world_.host->deleteSaveFile();
    else
      world_.keys.clear();
  }
  void SaveNow() {
    if (world_.host) world_.host->saveNow();
  }

private:
  engine::World& world_;
};

} // namespace game
