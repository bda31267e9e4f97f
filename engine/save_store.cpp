/*
 * Carries progress between a running world and the save file. restoreInto() applies the loaded
 * records and collects the ids and paths of the scene's saved objects; observe() then captures
 * those objects into lastQuiet_ and marks it dirty when it differs. flush() copies that snapshot
 * into data_ and hands it to the SaveFile, whose reports come back through take(). open() has to
 * run first, and observe() needs the world restoreInto() was last given, because the ids belong to
 * it.
 */
#include "engine/save_store.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

SaveStore::SaveStore(SaveFile& file) : file_(file) {}

void SaveStore::open() {
  data_ = file_.load();
  take(file_.collect());
  haveQuiet_ = false;
  // Cleared after take(), so a failure left over from an earlier write cannot mark the freshly
  // loaded state as unwritten.
  dirty_ = false;
}

void SaveStore::restoreInto(World& world) {
  Scene& scene = world.scene;
  world.keys = data_.keys;
  // The two lists stay parallel: entry i of both is the same object, and record() pairs snapshots
  // with paths by that position.
  savedIds_.clear();
  savedPaths_.clear();
  for (size_t i = 1; i < scene.objects.size(); ++i)
    if (scene.objects[i].saved) {
      savedIds_.push_back(static_cast<ObjId>(i));
      savedPaths_.push_back(scene.path(static_cast<ObjId>(i)));
    }
  const auto sceneIt = data_.scenes.find(scene.name);
  if (sceneIt != data_.scenes.end()) {
    for (size_t i = 0; i < savedIds_.size(); ++i) {
      const auto it = sceneIt->second.find(savedPaths_[i]);
      if (it == sceneIt->second.end()) continue;
      // A record may lack a field: the authored value stays.
      Object& o = scene.at(savedIds_[i]);
      if (it->second.shown) o.active = *it->second.shown;
      if (it->second.pos) o.pos = *it->second.pos;
    }
  }
  // Captured after the records are applied, so restoring is not itself something to write. A state
  // still dirty at this point is dropped, so flush() must come before a change of scene.
  lastQuiet_ = capture(world);
  seenChanges_ = world.scene.changes();
  haveQuiet_ = true;
  dirty_ = false;
}

SaveStore::Snapshot SaveStore::capture(const World& world) const {
  Snapshot s;
  s.scene = world.scene.name;
  s.keys = world.keys;
  s.objects.reserve(savedIds_.size());
  for (ObjId id : savedIds_) {
    const Object& o = world.scene.at(id);
    s.objects.push_back({o.active, o.pos});
  }
  return s;
}

void SaveStore::observe(const World& world) {
  if (!world.quiet()) return;
  if (haveQuiet_ && world.scene.changes() == seenChanges_) {
#ifndef NDEBUG
    // Debug builds (the tests, every play script) prove the counter is
    // bumped by every change the save keeps.
    if (!(capture(world) == lastQuiet_)) {
      std::fprintf(stderr, "save store: the scene changed without touching its change counter\n");
      std::abort();
    }
#endif
    return;
  }
  seenChanges_ = world.scene.changes();
  Snapshot now = capture(world);
  // The counter can move with no net change, as when an object is hidden and shown again. dirty_
  // keeps its value, since the same state may still be waiting to be written.
  if (haveQuiet_ && now == lastQuiet_) return;
  if (!haveQuiet_ && now.keys.empty() && now.objects.empty()) {
    // Nothing to keep yet (the title before any game): no file is made.
    lastQuiet_ = std::move(now);
    haveQuiet_ = true;
    return;
  }
  lastQuiet_ = std::move(now);
  haveQuiet_ = true;
  dirty_ = true;
}

void SaveStore::record(const Snapshot& snap) {
  data_.keys = snap.keys;
  SavedScene objects;
  // The scene's whole record is replaced, other scenes keep theirs. Saved objects need distinct
  // paths: two with the same path share one entry and the later wins.
  for (size_t i = 0; i < savedPaths_.size() && i < snap.objects.size(); ++i) {
    const ObjectState& st = snap.objects[i];
    objects[savedPaths_[i]] = {st.shown, st.pos};
  }
  data_.scenes[snap.scene] = std::move(objects);
}

void SaveStore::flush() {
  // Reports are read before the test, so a failed earlier write sets dirty_ again and is retried
  // in this same call.
  take(file_.collect());
  if (!haveQuiet_ || !dirty_) return;
  record(lastQuiet_);
  if (file_.write(data_)) dirty_ = false;
  take(file_.collect());
}

void SaveStore::finish() { take(file_.finish()); }

void SaveStore::take(SaveFile::Report report) {
  writes_ += report.written;
  // The disk holds an older state than the latest kept: write it again.
  if (report.failed && haveQuiet_) dirty_ = true;
}

void SaveStore::deleteSaveFile() {
  file_.remove();
  data_ = SaveData{};
  // While this is false, a failure reported late cannot make take() mark the deleted state for
  // writing.
  haveQuiet_ = false;
  dirty_ = false;
}

} // namespace engine
