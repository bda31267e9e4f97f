/*
 * Serves assets from an in-memory map of paths, deriving folders from the slashes in its keys;
 * files() narrows list() to direct files through isFile().
 */
#include "engine/assets.h"

#include <set>

namespace engine {

std::vector<std::string> AssetSource::files(const std::string& folder) const {
  std::vector<std::string> out;
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  for (std::string& entry : list(folder))
    if (!entry.empty() && entry.back() != '/' && isFile(prefix + entry)) out.push_back(std::move(entry));
  return out;
}

AssetFile MemoryAssets::read(const std::string& path, std::size_t maxBytes) const {
  AssetFile out;
  const auto it = files.find(path);
  // An unknown path returns the result as constructed, without problem text, unlike an oversized
  // file, which is Failed.
  if (it == files.end()) return out;
  if (it->second.size() > maxBytes) {
    out.state = AssetFile::State::Failed;
    out.problem = "larger than " + std::to_string(maxBytes) + " bytes";
    return out;
  }
  out.state = AssetFile::State::Ok;
  out.bytes = it->second;
  return out;
}

bool MemoryAssets::isFile(const std::string& path) const { return files.count(path) > 0; }

std::vector<std::string> MemoryAssets::list(const std::string& folder) const {
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  std::set<std::string> names;
  // Keys sharing a prefix are adjacent in the sorted map, so the scan stops at the first mismatch.
  for (auto it = files.lower_bound(prefix);
       it != files.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
    const std::string rest = it->first.substr(prefix.size());
    const size_t slash = rest.find('/');
    // Listing "a" with "a/b/c" and "a/b/d" stored yields "b/" once, as the set merges duplicates.
    names.insert(slash == std::string::npos ? rest : rest.substr(0, slash + 1));
  }
  return {names.begin(), names.end()};
}

} // namespace engine
