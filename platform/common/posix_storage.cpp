#include "platform/common/posix_storage.h"

#include "engine/json_text.h"
#ifndef __EMSCRIPTEN__
#include "platform/common/save_thread.h"
#endif

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;
using engine::StorageResult;
using engine::StoredFile;

namespace {

// Far beyond any save; a larger file is unreadable, not read into memory.
constexpr std::size_t kMaxFileBytes = 64u << 20;

std::string errorText(int err) { return std::strerror(err); }

StorageResult failed(const std::string& doing, int err) {
  return StorageResult::failed(doing + ": " + errorText(err));
}

// Reads the whole file. Fails with the errno of the failing call.
bool readAll(const fs::path& file, std::string& out, int& err) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    err = errno;
    return false;
  }
  out.clear();
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

// Writes `text` as the whole content of `file`, and flushes it to the disk
// when `flush`.
bool writeAll(const fs::path& file, const std::string& text, bool flush, int& err) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    err = errno;
    return false;
  }
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      ::close(fd);
      return false;
    }
    if (n == 0) {
      err = EIO;
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (flush && ::fsync(fd) != 0) {
    err = errno;
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) {
    err = errno;
    return false;
  }
  return true;
}

// Readies one of the storage's own names for a new file. A leftover temporary
// file (or a link) is removed; anything else there (a folder, a FIFO) is
// moved aside to "<name>.damaged-<n>", never deleted, so that the write can
// go on. With `leftover` false only what is not a file is moved: the file
// there is the one being replaced.
StorageResult clearWay(const fs::path& file, bool leftover) {
  struct stat info;
  if (::lstat(file.c_str(), &info) != 0)
    return errno == ENOENT ? StorageResult{} : failed("looking at " + file.filename().string(), errno);
  if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) {
    if (leftover && ::unlink(file.c_str()) != 0 && errno != ENOENT)
      return failed("clearing " + file.filename().string(), errno);
    return {};
  }
  for (int n = 1; n < 100000; ++n) {
    const fs::path aside = file.string() + ".damaged-" + std::to_string(n);
    struct stat taken;
    if (::lstat(aside.c_str(), &taken) == 0) continue;
    if (::rename(file.c_str(), aside.c_str()) != 0)
      return failed("moving " + file.filename().string() + " out of the way", errno);
    return {};
  }
  return StorageResult::failed("moving " + file.filename().string() + " out of the way: no free name");
}

// Flushes the folder's entries (the renames) to the disk when `flush`. File
// systems that cannot sync a folder are not an error.
bool syncFolder(const fs::path& folder, bool flush, int& err) {
  if (!flush) return true;
  const fs::path dir = folder.empty() ? fs::path(".") : folder;
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == EROFS;
  if (!ok) err = errno;
  ::close(fd);
  return ok;
}

// Puts `temp` in place of `target` for good.
StorageResult replaceWith(const fs::path& folder, bool flush, const fs::path& temp, const fs::path& target) {
  if (StorageResult clear = clearWay(target, false); !clear.ok) {
    ::unlink(temp.c_str());
    return clear;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return failed("replacing " + target.filename().string(), err);
  }
  // The new file is in place, but without the folder flush a power cut could
  // still undo the rename: report it so the game can try again.
  int err = 0;
  if (!syncFolder(folder, flush, err))
    return failed("the folder could not be flushed to the disk after replacing " + target.filename().string(),
                  err);
  return {};
}

} // namespace

PosixStorage::PosixStorage(fs::path folder, Writes writes, Flushes flushes)
    : folder_(std::move(folder)), flushes_(flushes == Flushes::ToTheDisk) {
#ifdef __EMSCRIPTEN__
  (void)writes; // the browser build has no threads: its writes run at once
#else
  if (writes == Writes::OnAThread) thread_ = std::make_unique<SaveThread>();
#endif
}

engine::SaveWorker& PosixStorage::worker() {
  if (thread_) return *thread_;
  return SaveStorage::worker();
}

StorageResult PosixStorage::makeFolder() {
  if (folder_.empty()) return {};
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) return StorageResult::failed("creating the folder: " + ec.message());
  return {};
}

StoredFile PosixStorage::read(const std::string& name) {
  StoredFile out;
  // Never blocks: a FIFO or a folder under the save's name is unreadable,
  // and so is a file far larger than any save.
  switch (engine::readRegularFile(at(name), kMaxFileBytes, out.bytes, out.error)) {
  case engine::FileRead::Ok:
    out.state = StoredFile::State::Found;
    break;
  case engine::FileRead::Missing: // also when the folder itself cannot exist
    out.state = StoredFile::State::Missing;
    break;
  case engine::FileRead::Failed:
    out.state = StoredFile::State::Unreadable;
    break;
  }
  return out;
}

StorageResult PosixStorage::write(const std::string& name, const std::string& bytes) {
  if (StorageResult made = makeFolder(); !made.ok) return made;
  const fs::path temp = at(name + ".tmp");
  if (StorageResult clear = clearWay(temp, true); !clear.ok) return clear;
  int err = 0;
  if (!writeAll(temp, bytes, flushes_, err)) {
    ::unlink(temp.c_str());
    return failed("writing " + temp.filename().string(), err);
  }
  return replaceWith(folder_, flushes_, temp, at(name));
}

StorageResult PosixStorage::copy(const std::string& from, const std::string& to) {
  if (StorageResult made = makeFolder(); !made.ok) return made;
  const fs::path fresh = at(to + ".new");
  if (StorageResult clear = clearWay(fresh, true); !clear.ok) return clear;
  if (::link(at(from).c_str(), fresh.c_str()) != 0) {
    // No hard links here (some file systems): copy instead.
    std::string text;
    int err = 0;
    if (!readAll(at(from), text, err) || !writeAll(fresh, text, flushes_, err)) {
      ::unlink(fresh.c_str());
      return failed("copying " + from + " to " + fresh.filename().string(), err);
    }
  }
  return replaceWith(folder_, flushes_, fresh, at(to));
}

StorageResult PosixStorage::move(const std::string& from, const std::string& to) {
  if (::rename(at(from).c_str(), at(to).c_str()) != 0) return failed("renaming " + from + " to " + to, errno);
  // A move the disk forgets is done again at the next start: no error.
  int err = 0;
  syncFolder(folder_, flushes_, err);
  return {};
}

StorageResult PosixStorage::remove(const std::string& name) {
  if (::unlink(at(name).c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
    return failed("removing " + name, errno);
  for (const std::string& leftover : {name + ".tmp", name + ".new"})
    if (StorageResult clear = clearWay(at(leftover), true); !clear.ok) return clear;
  int err = 0;
  syncFolder(folder_, flushes_, err);
  return {};
}

std::string PosixStorage::stamp(const std::string& name) {
  struct stat info;
  if (::lstat(at(name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino) + ":" +
         std::to_string(info.st_size) + ":" + std::to_string(info.st_mtim.tv_sec) + "." +
         std::to_string(info.st_mtim.tv_nsec);
}

std::vector<std::string> PosixStorage::list() {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder_.empty() ? fs::path(".") : folder_, ec), end; !ec && it != end;
       it.increment(ec))
    names.push_back(it->path().filename().string());
  return names;
}

} // namespace platform
