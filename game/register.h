#pragma once
#include "engine/controller.h"

namespace game {

// Makes every controller and behaviour of the game known to the scene loader.
void registerBehaviours(engine::Registry& registry);

} // namespace game
