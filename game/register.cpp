#include "game/register.h"

#include "game/core/game_manager.h"

namespace game {
namespace {

template <class T> engine::Registry::Factory plain() {
  return [](const nlohmann::json& fields, std::vector<std::string>& errors) -> std::unique_ptr<engine::Controller> {
    engine::rejectUnknownFields(fields, {}, errors);
    return std::make_unique<T>();
  };
}

} // namespace

void registerBehaviours(engine::Registry& registry) { registry.add(GameManager::kClass, plain<GameManager>()); }

} // namespace game
