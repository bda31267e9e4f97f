#pragma once
// The ending scene CLEAR: a message plays when it starts, a tap clears the
// fog, a button turns the first panel into the second, where the bird's memo
// can be taken (opening the epilogue) and looked at, and the back button
// returns to the title.
#include <string>

#include "engine/controller.h"

namespace game {

class EndManager : public engine::ControllerBase<EndManager> {
public:
  static constexpr const char* kClass = "EndManager";
  static engine::Registry::Factory factory();
  const char* className() const override { return kClass; }
  const engine::OperationTable& operations() const override;
  std::vector<std::string> requiredNames() const override;
  void validate(const engine::Scene& scene, std::vector<std::string>& problems) const override;
  std::string channelName(int) const override { return "Item"; }
  void start() override;

  void PushbackBtn();

  std::string banneradmob = "GoogleAds2"; // the object carrying the scene's banner controller
  static constexpr int Item = 0;          // the first sound source of the controller's object
};

} // namespace game
