#pragma once
// The save file on disk: one versioned JSON document in the app's data folder.
//
// Nothing is ever lost:
//  * writes are atomic (temporary file, fsync, rename, fsync of the folder) and
//    the previous good file is kept as "<name>.bak";
//  * a damaged or unreadable file is moved aside ("<name>.damaged-<n>"), never
//    overwritten, and the backup is loaded instead, with one error line logged;
//  * a file written by a newer version of the game is left untouched: the
//    store then runs read-only for the session and logs one error line.
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace engine {

struct SaveData {
  std::map<std::string, bool> keys;                 // progress keys
  nlohmann::json scenes = nlohmann::json::object(); // scene name -> saved objects
  bool operator==(const SaveData&) const = default;
};

class SaveFile {
public:
  static constexpr int kVersion = 1;

  SaveFile(std::filesystem::path folder, Log& log, std::string fileName = "save.json");

  // Reads the save (or its backup). Never throws; a missing file is an empty save.
  SaveData load();
  // Writes atomically and keeps the previous file as the backup. Returns false
  // (and logs one error line) when the write fails or the store is read-only.
  bool write(const SaveData& data);
  // Starts a new game: the save and its backup stop being loaded. The old
  // save is kept as "<name>.previous" so a player's game can still be recovered by hand.
  void remove();

  bool readOnly() const { return readOnly_; }
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path folder_;
  std::filesystem::path path_;
  Log& log_;
  bool readOnly_ = false;
};

} // namespace engine
