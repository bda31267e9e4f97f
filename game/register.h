#pragma once
#include "engine/controller.h"
#include "engine/services.h"

namespace game {

// Makes every controller and behaviour of the game known to the scene loader.
void registerBehaviours(engine::Registry& registry);

// The tag in every save file of this game; a file with another is not ours.
inline constexpr const char* kSaveFormat = "cafe-escape-save";

// The game's name as the player's language writes it (the window's title).
inline const char* gameName(engine::Language language) {
  return language == engine::Language::Japanese ? "カフェからの脱出" : "Café Escape";
}

} // namespace game
