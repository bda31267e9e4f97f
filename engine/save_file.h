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
//
// The save's text is made by the caller; the backup and the write itself
// run on the storage's worker (on the desktop a thread of its own), one at
// a time, in order, a newer save replacing one not started yet. Reading,
// a new game and quitting wait for the worker, so a late write of an older
// save never lands after them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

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
  // Finishes the writes handed over.
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // Reads the save (or its backup). Never throws; a missing file is an empty save.
  SaveData load();
  // Writes the save and keeps the previous file as the backup. Returns false
  // (and logs one error line) when the write fails or the store is read-only.
  // On a worker's thread the write goes on after this returns: true then
  // says it was handed over, and a failure is logged and reported (see
  // collect) once it is done.
  bool write(const SaveData& data);
  // Starts a new game: the save and its backup stop being loaded. The old
  // save is kept as "<name>.previous" so a player's game can still be
  // recovered by hand. A write of the old game not started yet is dropped.
  void remove();

  // What the writes that have run did since the last report: how many were
  // written, and whether the latest of them failed (the save on the disk is
  // then older than the one handed over).
  struct Report {
    int written = 0;
    bool failed = false;
  };
  // Without waiting: their log lines are logged and their report given once
  // no write is running (an empty report while one is).
  Report collect();
  // Waits for every write handed over, then reports.
  Report finish();

  // Waits for the writes handed over: a write may find a newer file.
  bool readOnly();
  const std::string& name() const { return name_; }

private:
  struct Line {
    bool isError;
    std::string text;
  };
  // What the worker's writes did, for the caller's thread to take once none runs.
  struct Done {
    std::vector<Line> lines;
    int written = 0;
    bool ran = false;
    bool lastOk = true;
    uint64_t lastRun = 0; // the number of the latest write that ran
  };

  // On the worker: the backup and the write of a text made by write().
  void writeText(const std::string& text, uint64_t number);
  // On the caller's thread, once no write runs: logs what the writes did
  // and adds it to report_. False while a write is waiting or running.
  bool settle();

  SaveStorage& storage_;
  Log& log_;
  std::string format_;
  std::string name_;
  // The fields below are the worker's while a write is waiting or running.
  bool readOnly_ = false;
  // The storage's stamp of the file when it last held a good save this app
  // read or wrote; empty when that is not known.
  std::string knownStamp_;
  Done done_;
  // The caller's own.
  Report report_;
  uint64_t handedOver_ = 0; // writes handed over so far
};

} // namespace engine
