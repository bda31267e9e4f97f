#include "platform/common/posix_storage.h"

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

// Writes `text` as the whole content of `file` and flushes it to the disk.
bool writeAllSynced(const fs::path& file, const std::string& text, int& err) {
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
  if (::fsync(fd) != 0) {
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

// Flushes the folder's entries (the renames) to the disk. File systems that
// cannot sync a folder are not an error.
bool syncFolder(const fs::path& folder, int& err) {
  const fs::path dir = folder.empty() ? fs::path(".") : folder;
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == EROFS;
  if (!ok) err = errno;
  ::close(fd);
  return ok;
}

// Puts `temp` in place of `target` for good.
StorageResult replaceWith(const fs::path& folder, const fs::path& temp, const fs::path& target) {
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return failed("replacing " + target.filename().string(), err);
  }
  // The new file is in place, but without the folder flush a power cut could
  // still undo the rename: report it so the game can try again.
  int err = 0;
  if (!syncFolder(folder, err))
    return failed("the folder could not be flushed to the disk after replacing " + target.filename().string(),
                  err);
  return {};
}

} // namespace

PosixStorage::PosixStorage(fs::path folder) : folder_(std::move(folder)) {}

StorageResult PosixStorage::makeFolder() {
  if (folder_.empty()) return {};
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) return StorageResult::failed("creating the folder: " + ec.message());
  return {};
}

StoredFile PosixStorage::read(const std::string& name) {
  StoredFile out;
  int err = 0;
  if (readAll(at(name), out.bytes, err)) {
    out.state = StoredFile::State::Found;
    return out;
  }
  out.bytes.clear();
  // ENOTDIR: the folder itself cannot exist, so neither can the file.
  if (err == ENOENT || err == ENOTDIR) return out;
  out.state = StoredFile::State::Unreadable;
  out.error = errorText(err);
  return out;
}

StorageResult PosixStorage::write(const std::string& name, const std::string& bytes) {
  if (StorageResult made = makeFolder(); !made.ok) return made;
  const fs::path temp = at(name + ".tmp");
  int err = 0;
  if (!writeAllSynced(temp, bytes, err)) {
    ::unlink(temp.c_str());
    return failed("writing " + temp.filename().string(), err);
  }
  return replaceWith(folder_, temp, at(name));
}

StorageResult PosixStorage::copy(const std::string& from, const std::string& to) {
  if (StorageResult made = makeFolder(); !made.ok) return made;
  const fs::path fresh = at(to + ".new");
  if (::unlink(fresh.c_str()) != 0 && errno != ENOENT)
    return failed("clearing " + fresh.filename().string(), errno);
  if (::link(at(from).c_str(), fresh.c_str()) != 0) {
    // No hard links here (some file systems): copy instead.
    std::string text;
    int err = 0;
    if (!readAll(at(from), text, err) || !writeAllSynced(fresh, text, err)) {
      ::unlink(fresh.c_str());
      return failed("copying " + from + " to " + fresh.filename().string(), err);
    }
  }
  return replaceWith(folder_, fresh, at(to));
}

StorageResult PosixStorage::move(const std::string& from, const std::string& to) {
  if (::rename(at(from).c_str(), at(to).c_str()) != 0) return failed("renaming " + from + " to " + to, errno);
  // A move the disk forgets is done again at the next start: no error.
  int err = 0;
  syncFolder(folder_, err);
  return {};
}

StorageResult PosixStorage::remove(const std::string& name) {
  for (const std::string& file : {name, name + ".tmp", name + ".new"})
    if (::unlink(at(file).c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
      return failed("removing " + file, errno);
  int err = 0;
  syncFolder(folder_, err);
  return {};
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
