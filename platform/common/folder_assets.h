#pragma once
// The desktop's asset source: the files of the data folder (data/ of the
// source tree, or --assets DIR). Depends on the C++ file system library and
// the engine's bounded file reader.
#include <filesystem>

#include "engine/assets.h"

namespace platform {

class FolderAssets final : public engine::AssetSource {
public:
  explicit FolderAssets(std::filesystem::path root) : root_(std::move(root)) {}

  engine::AssetFile read(const std::string& path, std::size_t maxBytes) const override;
  bool isFile(const std::string& path) const override;
  std::vector<std::string> list(const std::string& folder) const override;
  std::vector<std::string> files(const std::string& folder) const override;

  const std::filesystem::path& root() const { return root_; }

private:
  std::filesystem::path root_;
};

} // namespace platform
