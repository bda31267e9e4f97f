/*
 * Each startFading call gets its own entry in fades, and fadeStep and fadeNext then take turns on
 * it by index until the sum passes 1.
 */
#include "game/behaviours/fades.h"

#include "engine/world.h"

namespace game {

using namespace engine;

const OperationTable& Fadein::operations() const {
  static const OperationTable table({op("startFading", &Fadein::startFading)});
  return table;
}

void Fadein::validate(const Scene& s, std::vector<std::string>& problems) const {
  if (!s.at(self).spriteColor) problems.push_back("needs a sprite on its object");
}

// Reads spriteColor unchecked, relying on validate to report an object without one.
void Fadein::start() { scene().at(self).spriteColor->a = 0; }

void Fadein::startFading() {
  // Entries are not erased here, so the index a waiting step carries stays right.
  fades.push_back(0.05f);
  fadeStep(static_cast<int>(fades.size()) - 1);
}

void Fadein::fadeStep(int fade) {
  scene().at(self).spriteColor->a = fades[static_cast<size_t>(fade)];
  world->run(world->indexOf(this), {wait(0.05f), call(&Fadein::fadeNext, fade)}, 0, "FadeIn");
}

void Fadein::fadeNext(int fade) {
  float& alpha = fades[static_cast<size_t>(fade)];
  alpha += 0.05f; // single precision: the twentieth sum is just above 1
  if (alpha <= 1.0f) fadeStep(fade);
}

} // namespace game
