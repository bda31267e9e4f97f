#pragma once
// The save: one versioned JSON document in the app's save storage.
//
// Nothing is ever lost:
//  * each write replaces the file at once (the storage's promise) and the
//    previous good file is kept as "<name>.bak". What the previous write (or
//    the load) left is known by the file's stamp: while the file still
//    carries it, it is not read again;
//  * a damaged or unreadable file is moved aside ("<name>.damaged-<n>"), never
//    overwritten, and the backup is loaded instead, with one error line logged;
//  * a file written by a newer version of the game is left untouched: the
//    store then runs read-only for the session and logs one error line.
#include <map>
#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/save_storage.h"

namespace engine {

// The saved state of one object marked "save": true. A field a file lacks
// (or holds with a wrong type) is absent, and the object keeps its authored value.
struct SavedObject {
  std::optional<bool> shown;
  std::optional<Vec3> pos;
  bool operator==(const SavedObject&) const = default;
};

// A scene's saved objects by object path.
using SavedScene = std::map<std::string, SavedObject>;

struct SaveData {
  std::map<std::string, bool> keys;         // progress keys
  std::map<std::string, SavedScene> scenes; // scene name -> saved objects
  bool operator==(const SaveData&) const = default;
};

class SaveFile {
public:
  static constexpr int kVersion = 1;

  // `format` is the game's own tag in every file; a file with another tag is damaged.
  SaveFile(SaveStorage& storage, Log& log, std::string format, std::string fileName = "save.json");

  // Reads the save (or its backup). Never throws; a missing file is an empty save.
  SaveData load();
  // Writes the save and keeps the previous file as the backup. Returns false
  // (and logs one error line) when the write fails or the store is read-only.
  bool write(const SaveData& data);
  // Starts a new game: the save and its backup stop being loaded. The old
  // save is kept as "<name>.previous" so a player's game can still be recovered by hand.
  void remove();

  bool readOnly() const { return readOnly_; }
  const std::string& name() const { return name_; }

private:
  SaveStorage& storage_;
  Log& log_;
  std::string format_;
  std::string name_;
  bool readOnly_ = false;
  // The storage's stamp of the file when it last held a good save this app
  // read or wrote; empty when that is not known.
  std::string knownStamp_;
};

} // namespace engine
