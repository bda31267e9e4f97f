#include "platform/common/folder_assets.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <system_error>

#include "engine/json_text.h"

namespace platform {

namespace fs = std::filesystem;

engine::AssetFile FolderAssets::read(const std::string& path, std::size_t maxBytes) const {
  engine::AssetFile out;
  // The reader fills bytes and problem in the result directly, so only its outcome is left to
  // translate.
  switch (engine::readRegularFile(root_ / path, maxBytes, out.bytes, out.problem)) {
  case engine::FileRead::Ok:
    out.state = engine::AssetFile::State::Ok;
    break;
  case engine::FileRead::Missing:
    out.state = engine::AssetFile::State::Missing;
    break;
  case engine::FileRead::Failed:
    out.state = engine::AssetFile::State::Failed;
    break;
  }
  return out;
}

bool FolderAssets::isFile(const std::string& path) const {
  std::error_code ec;
  return fs::is_regular_file(root_ / path, ec);
}

// The names are sorted because a directory is walked in no fixed order. Folders end in "/", a
// folder that cannot be opened gives an empty list, and an error midway ends the list with the
// names found so far.
std::vector<std::string> FolderAssets::list(const std::string& folder) const {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(root_ / folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kindError;
    const std::string name = it->path().filename().string();
    names.push_back(it->is_directory(kindError) ? name + "/" : name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> FolderAssets::files(const std::string& folder) const {
  // The folder's listing tells most entries' kinds; only a link (or an entry
  // of no told kind) is looked at on its own, as isFile would. Read with
  // readdir: the names as they are, without a path made for every entry.
  std::vector<std::string> names;
  const std::string dir = (root_ / folder).string();
  DIR* d = ::opendir(dir.c_str());
  if (!d) return names;
  while (const dirent* e = ::readdir(d)) {
    bool file = e->d_type == DT_REG;
    if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
      struct stat st;
      file = ::stat((dir + "/" + e->d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
    }
    if (file) names.emplace_back(e->d_name);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

} // namespace platform
