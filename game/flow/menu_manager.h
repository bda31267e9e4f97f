#pragma once
// The menu screen (the scene MenuScene, reached from the title): a back
// button to the title and three buttons to the maker's pages, with the
// banner along the bottom.
#include <string>

#include "engine/controller.h"

namespace game {

class MenuManager : public engine::ControllerBase<MenuManager> {
public:
  static constexpr const char* kClass = "MenuManager";
  static engine::Registry::Factory factory();
  const char* className() const override { return kClass; }
  const engine::OperationTable& operations() const override;
  std::vector<std::string> requiredNames() const override { return {backbtn, banneradmob}; }
  void validate(const engine::Scene& scene, std::vector<std::string>& problems) const override;

  void PushbackBtn();
  void PushwebBtn();
  void PushprivacyBtn();
  void Pushmore();

  std::string backbtn = "backbtn";        // the back button; no operation uses it
  std::string banneradmob = "GoogleAds2"; // the object carrying the screen's banner controller
};

// A button that leaves for the scene named by its argument: the way from the
// title to the menu screen, a scene the code never names.
class SceneLink : public engine::ControllerBase<SceneLink> {
public:
  static constexpr const char* kClass = "SceneLink";
  const char* className() const override { return kClass; }
  const engine::OperationTable& operations() const override;
  bool argumentIsScene(const std::string& op) const override { return op == "PushsceneBtn"; }
  void PushsceneBtn(const std::string& scene);
};

} // namespace game
