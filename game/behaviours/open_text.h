#pragma once
// Fades a text in: from transparent, a little more opaque every frame.
#include "engine/controller.h"

namespace game {

class OpenText : public engine::ControllerBase<OpenText> {
public:
  static constexpr const char* kClass = "OpenText";
  const char* className() const override { return kClass; }
  const engine::OperationTable& operations() const override;
  void validate(const engine::Scene& scene, std::vector<std::string>& problems) const override;
  void start() override;
  void frame() override;

  void freeze() { orikaesi = true; }

  float alfa = 0;
  float speed = 0.009f;
  float red = 0, green = 0, blue = 0;
  bool orikaesi = false;
};

} // namespace game
