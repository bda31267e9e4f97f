#pragma once
// A fade in, frame by frame: on each frame the object's text or picture gets
// the alpha `alfa`, which then grows by `speed`, without bound (above 1 it
// draws fully opaque), until `orikaesi` freezes it. Its timed sequence
// `orikaesiwait` freezes it a second after the scene data starts it.
//
// The opening story's text (OpenText) and the ending's picture (Endfade)
// fade this way.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/controller.h"
#include "engine/world.h"

namespace game {

enum class FadeTarget { Text, Image };

template <class Derived, FadeTarget kTarget> class FrameFade : public engine::ControllerBase<Derived> {
public:
  static engine::Registry::Factory factory() {
    return
        [](const engine::Fields& f, std::vector<std::string>& errors) -> std::unique_ptr<engine::Controller> {
          engine::rejectUnknownFields(f, {"speed"}, errors);
          auto fade = std::make_unique<Derived>();
          if (f.has("speed")) {
            if (const std::optional<double> speed = f.number("speed"))
              fade->speed = static_cast<float>(*speed);
            else
              errors.push_back("\"speed\" must be a number");
          }
          return fade;
        };
  }

  const engine::OperationTable& operations() const override {
    static const engine::OperationTable table(
        {}, {{"orikaesiwait", {engine::wait(1), engine::call(&FrameFade::freeze)}}});
    return table;
  }

  void validate(const engine::Scene& s, std::vector<std::string>& problems) const override {
    const engine::Object& o = s.at(this->self);
    if (kTarget == FadeTarget::Text ? !o.text : !o.image)
      problems.push_back(kTarget == FadeTarget::Text ? "needs a text on its object"
                                                     : "needs an image on its object");
  }

  void start() override {
    const engine::Color c = colour();
    red = c.r;
    green = c.g;
    blue = c.b;
  }

  void frame() override {
    if (orikaesi) return;
    engine::Color& c = colour();
    // Past 1 the alpha draws fully opaque: growing on, it changes nothing drawn.
    const bool drawnSame =
        c.r == red && c.g == green && c.b == blue && std::min(c.a, 1.0f) == std::min(alfa, 1.0f);
    c = {red, green, blue, alfa};
    if (!drawnSame) this->world->scene.redraw();
    alfa += speed;
  }

  void freeze() { orikaesi = true; }

  float alfa = 0;
  float speed = 0.009f;
  float red = 0, green = 0, blue = 0;
  bool orikaesi = false;

private:
  engine::Color& colour() {
    engine::Object& o = this->world->scene.at(this->self);
    return kTarget == FadeTarget::Text ? o.text->color : o.image->color;
  }
};

} // namespace game
