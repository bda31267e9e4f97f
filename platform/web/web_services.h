#pragma once
// The browser's services for the game, each a thin call into the page's
// script (platform/web/site/main.js): sound through Web Audio, the device
// (language, connection, motion, web links), the debug log on the console
// and the save on IndexedDB.
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/save_storage.h"
#include "engine/services.h"
#include "platform/common/posix_storage.h"

namespace platform {

class WebAudio final : public engine::Audio {
public:
  void play(const std::string& clip) override;
  int startLoop(const std::string& clip) override;
  void stopLoop(int handle) override;

private:
  int nextHandle_ = 1;
};

// Language, connection and motion are set by the page from the browser's
// own readings and events.
class WebDevice final : public engine::SettableDevice {
public:
  WebDevice(std::vector<std::string> allowedLinks, engine::Log& log);
  // Opens a new tab, only for the settings' own https links.
  void openLink(const std::string& url) override;

private:
  std::vector<std::string> allowed_;
  engine::Log& log_;
};

// Errors go to the console as errors; ordinary lines only when the page asks
// for them (?verbose), to keep the console of a normal game quiet.
class WebLog final : public engine::Log {
public:
  explicit WebLog(bool verbose) : verbose_(verbose) {}
  void info(std::string_view line) override;
  void error(std::string_view line) override;

private:
  bool verbose_;
};

// The save's files in a folder of Emscripten's IndexedDB file system: the
// desktop's file rules as they are, and after every change the page is told
// to copy the folder into IndexedDB (one copy at a time, the latest state last).
class IndexedDbStorage final : public engine::SaveStorage {
public:
  explicit IndexedDbStorage(std::string folder) : files_(std::move(folder)) {}

  engine::StoredFile read(const std::string& name) override { return files_.read(name); }
  engine::StorageResult write(const std::string& name, const std::string& bytes) override;
  engine::StorageResult copy(const std::string& from, const std::string& to) override;
  engine::StorageResult move(const std::string& from, const std::string& to) override;
  engine::StorageResult remove(const std::string& name) override;
  std::vector<std::string> list() override { return files_.list(); }

private:
  engine::StorageResult changed(engine::StorageResult r);
  PosixStorage files_;
};

} // namespace platform
