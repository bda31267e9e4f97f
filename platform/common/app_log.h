#pragma once
// The debug log of a running app: every line goes to the log file in the
// data folder, errors (and with `echoAll`, every line) to standard error,
// and all lines are kept in memory for play-script expectations. With an
// empty file name there is no log file (a folder removed at exit).
#include <filesystem>
#include <fstream>

#include "engine/log.h"

namespace platform {

class AppLog final : public engine::Log {
public:
  AppLog(const std::filesystem::path& file, bool echoAll);
  void info(std::string_view line) override;
  void error(std::string_view line) override;
  engine::RecordingLog lines;

private:
  std::ofstream file_;
  bool echoAll_;
};

} // namespace platform
