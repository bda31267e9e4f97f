/*
 * Hands each line to the in-memory log first, then to the file, flushed per line so that a crash
 * of the app loses none already written.
 */
#include "platform/common/app_log.h"

#include <iostream>

namespace platform {

AppLog::AppLog(const std::filesystem::path& file, bool echoAll) : echoAll_(echoAll) {
  if (file.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // Appending keeps the lines of earlier runs; if opening fails, later writes skip the file.
  file_.open(file, std::ios::app);
}

void AppLog::info(std::string_view line) {
  lines.info(line);
  if (file_) file_ << line << '\n' << std::flush;
  if (echoAll_) std::cerr << line << '\n';
}

void AppLog::error(std::string_view line) {
  lines.error(line);
  if (file_) file_ << "ERROR " << line << '\n' << std::flush;
  std::cerr << "error: " << line << '\n';
}

} // namespace platform
