/*
 * Builds the controller from its scene data, reporting unknown fields as errors, and sets the
 * panel's visibility from the device's online state; with no device the panel keeps the state it
 * had.
 */
#include "game/behaviours/network_manager.h"

#include "engine/world.h"
#include "game/ads/ads_common.h"

namespace game {

using namespace engine;

Registry::Factory NetworkManager::factory() {
  return [](const engine::Fields& f, std::vector<std::string>& errors) -> std::unique_ptr<Controller> {
    rejectUnknownFields(f, {"networkPanel"}, errors);
    auto n = std::make_unique<NetworkManager>();
    readName(f, "networkPanel", n->networkPanel, errors);
    return n;
  };
}

void NetworkManager::CheckNetworkState() {
  const Device* device = world->services.device;
  if (!device) return;
  setShown(networkPanel, !device->online());
}

} // namespace game
