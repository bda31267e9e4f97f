#pragma once
// The debug log: plain lines at two levels. The game writes its sequence steps,
// start-up reads and advert events here; play scripts match these lines.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
  virtual ~Log() = default;
  virtual void info(std::string_view line) = 0;
  virtual void error(std::string_view line) = 0;
};

// Discards everything: used while the play-script driver probes routes on a
// copy of the world, so probing leaves no trace.
class NullLog final : public Log {
public:
  void info(std::string_view) override {}
  void error(std::string_view) override {}
};

// Keeps every line in order, for tests and the play-script driver.
class RecordingLog final : public Log {
public:
  struct Line {
    bool isError;
    std::string text;
  };
  void info(std::string_view line) override { lines.push_back({false, std::string(line)}); }
  void error(std::string_view line) override { lines.push_back({true, std::string(line)}); }
  std::vector<Line> lines;
};

} // namespace engine
