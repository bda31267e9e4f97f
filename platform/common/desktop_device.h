#pragma once
// The desktop as a device: the language and the connection as the command
// line sets them, the tilt from the arrow keys (set by the window), and web
// links handed to the system's opener.
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/services.h"

namespace platform {

class DesktopDevice final : public engine::SettableDevice {
public:
  // Only these links are ever opened (the settings' own).
  DesktopDevice(std::vector<std::string> allowedLinks, engine::Log& log);
  // Runs xdg-open with the link as its one argument (no shell in between)
  // and does not wait for it.
  void openLink(const std::string& url) override;

private:
  std::vector<std::string> allowed_;
  engine::Log& log_;
};

} // namespace platform
