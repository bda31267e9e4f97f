#pragma once
// The app's progress: the keys and the scene-state save, in memory and on
// disk. The file only ever holds a quiet state of the game (no timed sequence
// waiting, no clip showing or hiding things): after every event the running
// world is observed, and as soon as it is quiet and differs from what was
// written it is kept, and handed to the save file's writer once the frame
// that shows it is on the screen (the disk never delays a tap's picture; on
// the desktop the write itself runs on a thread of its own). A game killed
// halfway through a step therefore continues from before that step.
#include <map>
#include <string>
#include <vector>

#include "engine/save_file.h"
#include "engine/world.h"

namespace engine {

class SaveStore {
public:
  explicit SaveStore(SaveFile& file);

  // Reads the save file (or its backup).
  void open();
  // Gives a freshly loaded world the keys and, for its marked objects, the
  // state last saved for its scene. Called before its controllers start.
  void restoreInto(World& world);
  // After each event: remembers the world's state when it is quiet and
  // keeps it when it differs from what was written. Whether anything changed
  // is known from the scene's change counter, so a frame where nothing did
  // costs the same in a scene of any size.
  void observe(const World& world);
  // Writes the latest quiet state if it is not written yet (after a frame is
  // presented, SaveNow, quitting, the background, a change of scene). A
  // write that failed is tried again at the next flush.
  void flush();
  // Waits until what was handed over is on the disk (quitting, the background).
  void finish();
  // A new game: the save file goes; the keys and scene states are empty.
  void deleteSaveFile();

  const SaveData& data() const { return data_; }
  int writes() const { return writes_; }

private:
  struct ObjectState {
    bool shown = false;
    Vec3 pos;
    bool operator==(const ObjectState&) const = default;
  };
  struct Snapshot {
    std::string scene;
    std::map<std::string, bool> keys;
    std::vector<ObjectState> objects; // in the order of savedIds_
    bool operator==(const Snapshot&) const = default;
  };

  Snapshot capture(const World& world) const;
  void record(const Snapshot& snap);
  void take(SaveFile::Report report);

  SaveFile& file_;
  SaveData data_;      // what the file holds (or will hold after the next write)
  Snapshot lastQuiet_; // the latest quiet state seen
  bool haveQuiet_ = false;
  bool dirty_ = false; // lastQuiet_ not yet written
  // The scene's change counter when lastQuiet_ was captured.
  uint64_t seenChanges_ = 0;
  std::vector<ObjId> savedIds_;
  std::vector<std::string> savedPaths_;
  int writes_ = 0; // writes that reached the disk
};

} // namespace engine
