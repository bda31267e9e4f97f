#include "game/register.h"

#include "game/behaviours/localize_text.h"
#include "game/behaviours/open_text.h"
#include "game/core/game_manager.h"
#include "game/flow/open_btn.h"

namespace game {
namespace {

template <class T> engine::Registry::Factory plain() {
  return [](const nlohmann::json& fields, std::vector<std::string>& errors) -> std::unique_ptr<engine::Controller> {
    engine::rejectUnknownFields(fields, {}, errors);
    return std::make_unique<T>();
  };
}

} // namespace

void registerBehaviours(engine::Registry& registry) {
  registry.add(GameManager::kClass, GameManager::factory());
  registry.add(OpenBtn::kClass, plain<OpenBtn>());
  registry.add(LocalizeText::kClass, LocalizeText::factory());
  registry.add(OpenText::kClass, [](const nlohmann::json& fields, std::vector<std::string>& errors) {
    engine::rejectUnknownFields(fields, {"speed"}, errors);
    auto t = std::make_unique<OpenText>();
    if (fields.contains("speed")) {
      if (fields["speed"].is_number()) t->speed = fields["speed"].get<float>();
      else errors.push_back("\"speed\" must be a number");
    }
    return t;
  });
}

} // namespace game
