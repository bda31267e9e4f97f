/*
 * Keeps files as strings in a map and makes chosen calls fail, so the code above it can be run
 * against refused reads and writes. Calls that change something consult `unwritable` before they
 * touch the map, so a refusal leaves the contents as they were. Reading, copying and stamping also
 * heed `unreadable`, a mark on the name that leaves the bytes alone.
 */
#include "engine/save_storage.h"

#include <functional>

namespace engine {

StoredFile MemoryStorage::read(const std::string& name) {
  StoredFile out;
  if (unreadable.count(name)) {
    out.state = StoredFile::State::Unreadable;
    out.error = "refused by the test";
    return out;
  }
  const auto it = files.find(name);
  if (it == files.end()) return out;
  ++reads;
  out.state = StoredFile::State::Found;
  out.bytes = it->second;
  return out;
}

StorageResult MemoryStorage::write(const std::string& name, const std::string& bytes) {
  if (unwritable.count(name)) return StorageResult::failed("writing " + name + ": refused by the test");
  files[name] = bytes;
  ++writes;
  return {};
}

StorageResult MemoryStorage::copy(const std::string& from, const std::string& to) {
  if (unwritable.count(to)) return StorageResult::failed("copying to " + to + ": refused by the test");
  const auto it = files.find(from);
  if (it == files.end() || unreadable.count(from))
    return StorageResult::failed("copying " + from + ": it cannot be read");
  files[to] = it->second;
  ++writes;
  return {};
}

StorageResult MemoryStorage::move(const std::string& from, const std::string& to) {
  if (unwritable.count(from) || unwritable.count(to))
    return StorageResult::failed("moving " + from + " to " + to + ": refused by the test");
  const auto it = files.find(from);
  if (it == files.end()) return StorageResult::failed("moving " + from + ": it is not there");
  // The bytes leave the map before the erase, which invalidates `it`; a file moved onto its own
  // name keeps its content.
  std::string bytes = std::move(it->second);
  files.erase(it);
  files[to] = std::move(bytes);
  // The mark follows the content, so an unreadable file moved aside stays unreadable under its new
  // name.
  if (unreadable.erase(from)) unreadable.insert(to);
  return {};
}

StorageResult MemoryStorage::remove(const std::string& name) {
  if (unwritable.count(name)) return StorageResult::failed("removing " + name + ": refused by the test");
  files.erase(name);
  unreadable.erase(name);
  return {};
}

std::string MemoryStorage::stamp(const std::string& name) {
  const auto it = files.find(name);
  if (it == files.end() || unreadable.count(name)) return {};
  // An empty file still gives "0:" and a hash, which sets it apart from a missing one.
  return std::to_string(it->second.size()) + ":" + std::to_string(std::hash<std::string>{}(it->second));
}

std::vector<std::string> MemoryStorage::list() {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  return names;
}

} // namespace engine
