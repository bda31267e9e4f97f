#pragma once
// A log that keeps the error lines, for tests of what the window's parts report.
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

class ErrorLines final : public engine::Log {
public:
  void info(std::string_view) override {}
  void error(std::string_view line) override { errors.emplace_back(line); }
  std::vector<std::string> errors;
};
