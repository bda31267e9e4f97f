#pragma once
// The desktop as a device: the language as the command line sets it, the
// connection as the system's network interfaces tell it (or off with
// --offline), the tilt from the arrow keys (set by the window), and web
// links handed to the system's opener.
#include <chrono>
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
  // Reachable while some network interface other than the loopback is up
  // with an address; looked at again at most once a second.
  bool online() const override;

private:
  mutable bool lastOnline_ = true;
  mutable std::chrono::steady_clock::time_point lastCheck_{};
  mutable bool checked_ = false;
  std::vector<std::string> allowed_;
  engine::Log& log_;
};

} // namespace platform
