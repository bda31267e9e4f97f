#include "game/behaviours/fades.h"

#include "engine/world.h"

namespace game {

using namespace engine;

Registry::Factory Endfade::factory() {
  return [](const nlohmann::json& f, std::vector<std::string>& errors) -> std::unique_ptr<Controller> {
    rejectUnknownFields(f, {"speed"}, errors);
    auto e = std::make_unique<Endfade>();
    if (f.contains("speed")) {
      if (f["speed"].is_number())
        e->speed = f["speed"].get<float>();
      else
        errors.push_back("\"speed\" must be a number");
    }
    return e;
  };
}

const OperationTable& Endfade::operations() const {
  // Freezes the fade a second after it is started; the scene data may start it.
  static const OperationTable table({}, {{"orikaesiwait", {wait(1), call(&Endfade::freeze)}}});
  return table;
}

void Endfade::validate(const Scene& s, std::vector<std::string>& problems) const {
  if (!s.at(self).image) problems.push_back("needs an image on its object");
}

void Endfade::start() {
  const Color c = scene().at(self).image->color;
  red = c.r;
  green = c.g;
  blue = c.b;
}

void Endfade::frame() {
  if (orikaesi) return;
  scene().at(self).image->color = {red, green, blue, alfa};
  alfa += speed;
}

const OperationTable& Fadein::operations() const {
  static const OperationTable table({op("startFading", &Fadein::startFading)});
  return table;
}

void Fadein::validate(const Scene& s, std::vector<std::string>& problems) const {
  if (!s.at(self).spriteColor) problems.push_back("needs a sprite on its object");
}

void Fadein::start() { scene().at(self).spriteColor->a = 0; }

void Fadein::startFading() {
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
