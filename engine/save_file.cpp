#include "engine/save_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFormat = "cafe-escape-save";

// What one file on disk turned out to be.
struct ReadResult {
  enum class State { Missing, Good, Damaged, Newer };
  State state = State::Missing;
  SaveData data;             // Good
  std::string problem;       // Damaged: what is wrong with it, for the log
  std::uint64_t version = 0; // Newer
};

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
  return fs::path(file.string() + suffix);
}

std::string nameOf(const fs::path& file) { return file.filename().string(); }

std::string errorText(int err) { return std::strerror(err); }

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

bool pathExists(const fs::path& file, int& err) {
  struct stat info;
  if (::lstat(file.c_str(), &info) == 0) return true;
  err = errno;
  return false;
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

ReadResult damaged(std::string problem) {
  ReadResult result;
  result.state = ReadResult::State::Damaged;
  result.problem = std::move(problem);
  return result;
}

ReadResult parseSave(const std::string& text) {
  if (text.empty()) return damaged("empty file");
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    if (e.byte >= text.size()) return damaged("not valid JSON, it ends early");
    return damaged("not valid JSON at byte " + std::to_string(e.byte));
  }
  if (!doc.is_object()) return damaged("not a JSON object");
  const auto format = doc.find("format");
  if (format == doc.end() || !format->is_string() || format->get<std::string>() != kFormat)
    return damaged(std::string("format is not \"") + kFormat + "\"");
  const auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer()) return damaged("version is not a whole number");
  // Versions count from 1; the parser keeps every non-negative number unsigned.
  if (!version->is_number_unsigned() || version->get<std::uint64_t>() < 1)
    return damaged("version " + version->dump() + " does not exist");
  const std::uint64_t number = version->get<std::uint64_t>();
  if (number > static_cast<std::uint64_t>(SaveFile::kVersion)) {
    ReadResult result;
    result.state = ReadResult::State::Newer;
    result.version = number;
    return result;
  }
  // Version 1 is the only layout so far.
  const auto keys = doc.find("keys");
  if (keys == doc.end() || !keys->is_object()) return damaged("keys is not an object");
  const auto scenes = doc.find("scenes");
  if (scenes == doc.end() || !scenes->is_object()) return damaged("scenes is not an object");
  ReadResult result;
  for (const auto& [key, value] : keys->items()) {
    if (!value.is_boolean()) return damaged("key \"" + key + "\" is not true or false");
    result.data.keys[key] = value.get<bool>();
  }
  result.data.scenes = *scenes;
  result.state = ReadResult::State::Good;
  return result;
}

ReadResult readSave(const fs::path& file) {
  std::string text;
  int err = 0;
  if (!readAll(file, text, err)) {
    // ENOTDIR: the folder itself cannot exist, so neither can the file.
    if (err == ENOENT || err == ENOTDIR) return {};
    return damaged("unreadable: " + errorText(err));
  }
  return parseSave(text);
}

std::string serialize(const SaveData& data) {
  nlohmann::json doc = nlohmann::json::object();
  doc["format"] = kFormat;
  doc["version"] = SaveFile::kVersion;
  doc["keys"] = data.keys;
  doc["scenes"] = data.scenes;
  return doc.dump(1) + "\n";
}

// Moves a damaged file to "<file>.damaged-<n>" with the first free n, so an
// earlier damaged file is never replaced.
bool moveAside(const fs::path& file, fs::path& movedTo, int& err) {
  for (int n = 1; n < 100000; ++n) {
    const fs::path candidate = withSuffix(file, ".damaged-" + std::to_string(n));
    int statErr = 0;
    if (pathExists(candidate, statErr)) continue;
    if (statErr != ENOENT) {
      err = statErr;
      return false;
    }
    if (::rename(file.c_str(), candidate.c_str()) != 0) {
      err = errno;
      return false;
    }
    movedTo = candidate;
    return true;
  }
  err = EEXIST;
  return false;
}

// Moves a damaged file aside and says what happened, for the log line.
std::string setAside(const fs::path& file, bool& moved) {
  fs::path movedTo;
  int err = 0;
  moved = moveAside(file, movedTo, err);
  if (moved) return "kept it as " + nameOf(movedTo);
  return "could not move it aside (" + errorText(err) + "), left it in place";
}

std::string newerText(const fs::path& file, std::uint64_t version) {
  return nameOf(file) + " was written by a newer version of the game (version " + std::to_string(version) +
         ", this one reads up to " + std::to_string(SaveFile::kVersion) + "); left it untouched";
}

// Makes "<name>.bak" a copy of the current main file. The old backup is only
// replaced by a rename, so there is always a main file or a backup.
bool keepAsBackup(const fs::path& main, const fs::path& backup, std::string& failure) {
  const fs::path fresh = withSuffix(main, ".bak.new");
  if (::unlink(fresh.c_str()) != 0 && errno != ENOENT) {
    failure = "clearing " + nameOf(fresh) + ": " + errorText(errno);
    return false;
  }
  if (::link(main.c_str(), fresh.c_str()) != 0) {
    // No hard links here (some file systems): copy instead.
    std::string text;
    int err = 0;
    if (!readAll(main, text, err) || !writeAllSynced(fresh, text, err)) {
      failure = "copying the old save to " + nameOf(fresh) + ": " + errorText(err);
      ::unlink(fresh.c_str());
      return false;
    }
  }
  if (::rename(fresh.c_str(), backup.c_str()) != 0) {
    failure = "replacing " + nameOf(backup) + ": " + errorText(errno);
    ::unlink(fresh.c_str());
    return false;
  }
  return true;
}

} // namespace

SaveFile::SaveFile(std::filesystem::path folder, Log& log, std::string fileName)
    : folder_(std::move(folder)), path_(folder_ / fileName), log_(log) {}

SaveData SaveFile::load() {
  try {
    const fs::path backup = withSuffix(path_, ".bak");
    ReadResult main = readSave(path_);
    switch (main.state) {
    case ReadResult::State::Good:
      return std::move(main.data);
    case ReadResult::State::Newer:
      readOnly_ = true;
      log_.error("save: " + newerText(path_, main.version) + ", started an empty game and will not save it");
      return {};
    case ReadResult::State::Missing: {
      // A write stopped between its steps leaves only the backup.
      ReadResult old = readSave(backup);
      switch (old.state) {
      case ReadResult::State::Good:
        log_.info("save: " + nameOf(path_) + " is missing; loaded the backup " + nameOf(backup));
        return std::move(old.data);
      case ReadResult::State::Missing:
        return {};
      case ReadResult::State::Newer:
        readOnly_ = true;
        log_.error("save: " + nameOf(path_) + " is missing and the backup " + newerText(backup, old.version) +
                   ", started an empty game and will not save it");
        return {};
      case ReadResult::State::Damaged: {
        bool moved = false;
        const std::string aside = setAside(backup, moved);
        log_.error("save: " + nameOf(path_) + " is missing and the backup " + nameOf(backup) +
                   " is damaged (" + old.problem + "); " + aside + " and started an empty game");
        return {};
      }
      }
      return {};
    }
    case ReadResult::State::Damaged: {
      bool moved = false;
      std::string line =
          "save: " + nameOf(path_) + " is damaged (" + main.problem + "); " + setAside(path_, moved);
      ReadResult old = readSave(backup);
      switch (old.state) {
      case ReadResult::State::Good:
        log_.error(line + " and loaded the backup " + nameOf(backup));
        return std::move(old.data);
      case ReadResult::State::Missing:
        log_.error(line + "; there is no backup, started an empty game");
        return {};
      case ReadResult::State::Newer:
        readOnly_ = true;
        log_.error(line + "; the backup " + newerText(backup, old.version) +
                   ", started an empty game and will not save it");
        return {};
      case ReadResult::State::Damaged: {
        const std::string aside = setAside(backup, moved);
        log_.error(line + "; the backup " + nameOf(backup) + " is damaged too (" + old.problem + "), " +
                   aside + "; started an empty game");
        return {};
      }
      }
      return {};
    }
    }
    return {};
  } catch (const std::exception& e) {
    log_.error("save: could not read " + nameOf(path_) + " (" + e.what() + "); started an empty game");
    return {};
  }
}

bool SaveFile::write(const SaveData& data) {
  const std::string name = nameOf(path_);
  const fs::path temp = withSuffix(path_, ".tmp");
  bool tempWritten = false;
  try {
    if (readOnly_) {
      log_.error("save: not saving; " + name + " was written by a newer version of the game");
      return false;
    }
    if (!data.scenes.is_object()) {
      log_.error("save: not saving " + name + "; the scene data is not a JSON object");
      return false;
    }
    std::string text;
    try {
      text = serialize(data);
    } catch (const nlohmann::json::exception& e) {
      log_.error("save: not saving " + name + "; the game cannot be written as JSON (" + e.what() + ")");
      return false;
    }
    if (!folder_.empty()) {
      std::error_code ec;
      fs::create_directories(folder_, ec);
      if (ec) {
        log_.error("save: could not save " + name + " (creating the folder: " + ec.message() + ")");
        return false;
      }
    }

    int err = 0;
    tempWritten = true;
    if (!writeAllSynced(temp, text, err)) {
      ::unlink(temp.c_str());
      log_.error("save: could not save " + name + " (writing " + nameOf(temp) + ": " + errorText(err) +
                 "); the old save is unchanged");
      return false;
    }

    // Look at what is there now rather than trusting the last load: only a
    // good save may become the backup, and a damaged one is kept aside.
    const ReadResult current = readSave(path_);
    std::string note;
    switch (current.state) {
    case ReadResult::State::Missing:
      break; // the backup (if any) stays as it is
    case ReadResult::State::Newer:
      ::unlink(temp.c_str());
      readOnly_ = true;
      log_.error("save: not saving; " + newerText(path_, current.version));
      return false;
    case ReadResult::State::Good: {
      std::string failure;
      if (!keepAsBackup(path_, withSuffix(path_, ".bak"), failure)) {
        ::unlink(temp.c_str());
        log_.error("save: could not save " + name + " (" + failure + "); the old save is unchanged");
        return false;
      }
      break;
    }
    case ReadResult::State::Damaged: {
      bool moved = false;
      const std::string aside = setAside(path_, moved);
      if (!moved) {
        ::unlink(temp.c_str());
        log_.error("save: could not save " + name + " (it is damaged (" + current.problem + ") and " + aside +
                   ")");
        return false;
      }
      note = "; the old " + name + " was damaged (" + current.problem + "), " + aside;
      break;
    }
    }

    if (::rename(temp.c_str(), path_.c_str()) != 0) {
      err = errno;
      ::unlink(temp.c_str());
      log_.error("save: could not save " + name + " (replacing it: " + errorText(err) + ")" + note);
      return false;
    }
    // The new save is in place, but without the folder flush a power cut could
    // still undo the rename: report it so the game can try again.
    if (!syncFolder(folder_, err)) {
      log_.error("save: saved " + name + " but the folder could not be flushed to the disk (" +
                 errorText(err) + ")" + note);
      return false;
    }
    if (!note.empty()) log_.error("save: saved " + name + note);
    return true;
  } catch (const std::exception& e) {
    if (tempWritten) ::unlink(temp.c_str());
    log_.error("save: could not save " + name + " (" + e.what() + ")");
    return false;
  }
}

void SaveFile::remove() {
  const std::string name = nameOf(path_);
  try {
    if (readOnly_) {
      log_.info("save: new game; " + name + " was written by a newer version of the game, left it untouched");
      return;
    }
    const fs::path backup = withSuffix(path_, ".bak");
    const fs::path previous = withSuffix(path_, ".previous");
    const ReadResult main = readSave(path_);
    const ReadResult old = readSave(backup);
    if (main.state == ReadResult::State::Newer || old.state == ReadResult::State::Newer) {
      readOnly_ = true;
      log_.error("save: new game; " + (main.state == ReadResult::State::Newer
                                           ? newerText(path_, main.version)
                                           : newerText(backup, old.version)));
      return;
    }

    std::string problems; // damaged files found on the way, for one error line
    std::string kept;     // which file became "<name>.previous"
    const auto keepAsPrevious = [&](const fs::path& file) {
      if (::rename(file.c_str(), previous.c_str()) != 0) {
        log_.error("save: new game; could not keep " + nameOf(file) + " as " + nameOf(previous) + " (" +
                   errorText(errno) + "), left the old game in place");
        return false;
      }
      kept = nameOf(file);
      return true;
    };
    const auto putAside = [&](const fs::path& file, const std::string& problem) {
      bool moved = false;
      const std::string aside = setAside(file, moved);
      problems += "; " + nameOf(file) + " is damaged (" + problem + "), " + aside;
      if (!moved) log_.error("save: new game" + problems);
      return moved;
    };

    if (main.state == ReadResult::State::Good && !keepAsPrevious(path_)) return;
    if (main.state == ReadResult::State::Damaged && !putAside(path_, main.problem)) return;
    switch (old.state) {
    case ReadResult::State::Good:
      if (main.state == ReadResult::State::Good) {
        // An older turn of the game that is now in "<name>.previous".
        if (::unlink(backup.c_str()) != 0 && errno != ENOENT) {
          log_.error("save: new game; could not remove " + nameOf(backup) + " (" + errorText(errno) + ")" +
                     problems);
          return;
        }
      } else if (!keepAsPrevious(backup)) {
        return;
      }
      break;
    case ReadResult::State::Damaged:
      if (!putAside(backup, old.problem)) return;
      break;
    case ReadResult::State::Missing:
    case ReadResult::State::Newer:
      break;
    }
    ::unlink(withSuffix(path_, ".tmp").c_str());
    ::unlink(withSuffix(path_, ".bak.new").c_str());
    int err = 0;
    const bool synced = syncFolder(folder_, err);

    std::string line = "save: new game; ";
    line +=
        kept.empty() ? "there was no saved game" : "kept the old game " + kept + " as " + nameOf(previous);
    line += problems;
    if (!synced) line += "; the folder could not be flushed to the disk (" + errorText(err) + ")";
    if (problems.empty() && synced)
      log_.info(line);
    else
      log_.error(line);
  } catch (const std::exception& e) {
    log_.error("save: new game; could not clear " + name + " (" + e.what() + ")");
  }
}

} // namespace engine
