#pragma once
// The opening story: a panel over the game scene at the first start. Two
// buttons move it on; two seconds after the second, it closes for good.
#include "engine/controller.h"

namespace game {

class OpenBtn : public engine::ControllerBase<OpenBtn> {
public:
  static constexpr const char* kClass = "OpenBtn";
  const char* className() const override { return kClass; }
  const engine::OperationTable& operations() const override;
  std::vector<std::string> requiredNames() const override;
  void start() override;

  // Steps of the operation tables.
  void fadeFirstPicture(); // open1 becomes fully transparent black
};

} // namespace game
