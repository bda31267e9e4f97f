#pragma once
// The save storage of the desktop: the files of one folder, written the
// POSIX way so that a crash or a power cut never leaves half a file (a
// temporary file, fsync, rename, fsync of the folder). Depends on POSIX
// (open, fsync, link, rename) only; the folder is made at the first write.
// The save's writes run at once, or on a thread of the storage's own (the
// window: a write's fsyncs never hold up a frame). A folder that is removed
// when the program ends (a play script's own) is written without the fsyncs:
// no crash can leave its files to be read again.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/save_storage.h"

namespace platform {

class PosixStorage final : public engine::SaveStorage {
public:
  enum class Writes { AtOnce, OnAThread };
  enum class Flushes { ToTheDisk, None };
  explicit PosixStorage(std::filesystem::path folder, Writes writes = Writes::AtOnce,
                        Flushes flushes = Flushes::ToTheDisk);

  engine::SaveWorker& worker() override;

  engine::StoredFile read(const std::string& name) override;
  // Through "<name>.tmp".
  engine::StorageResult write(const std::string& name, const std::string& bytes) override;
  // A hard link (a copy where the file system has none) through "<to>.new".
  engine::StorageResult copy(const std::string& from, const std::string& to) override;
  engine::StorageResult move(const std::string& from, const std::string& to) override;
  // Also removes "<name>.tmp" and "<name>.new".
  engine::StorageResult remove(const std::string& name) override;
  std::vector<std::string> list() override;
  // The file's identity, size and modification time: a rename over it or a
  // write into it changes one of them.
  std::string stamp(const std::string& name) override;

  const std::filesystem::path& folder() const { return folder_; }

private:
  std::filesystem::path at(const std::string& name) const { return folder_ / name; }
  engine::StorageResult makeFolder();

  std::filesystem::path folder_;
  bool flushes_;
  std::unique_ptr<engine::SaveWorker> thread_; // OnAThread
};

} // namespace platform
