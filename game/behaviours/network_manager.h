#pragma once
// Shows a notice for as long as the device has no internet connection,
// checked every frame.
#include <string>

#include "engine/controller.h"

namespace game {

class NetworkManager : public engine::ControllerBase<NetworkManager> {
public:
  static constexpr const char* kClass = "NetworkManager";
  static engine::Registry::Factory factory();
  const char* className() const override { return kClass; }
  std::vector<std::string> requiredNames() const override { return {networkPanel}; }
  void frame() override { CheckNetworkState(); }
  void CheckNetworkState();

  std::string networkPanel = "networkPanel"; // the notice shown while offline
};

} // namespace game
