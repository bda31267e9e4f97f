#pragma once
#include "engine/controller.h"

namespace game {

// Makes every controller and behaviour of the game known to the scene loader.
void registerBehaviours(engine::Registry& registry);

// The tag in every save file of this game; a file with another is not ours.
inline constexpr const char* kSaveFormat = "cafe-escape-save";

} // namespace game
