/*
 * Connects the menu screen's buttons to their effects, and holds a second small controller for
 * buttons that change scene. The back button leaves through leaveScene with the banner's object
 * name, while the three link buttons pass a settings key to openLink, which looks up and checks
 * the address.
 */
#include "game/flow/menu_manager.h"

#include "game/ads/ads_common.h"
#include "game/ads/google_ads2.h"
#include "game/flow/settings_keys.h"

namespace game {

using namespace engine;

Registry::Factory MenuManager::factory() {
  // Problems are collected in errors and the controller is returned all the same, so the caller
  // has to look at errors. A new field must be added both to the accepted list and to the reads.
  return [](const engine::Fields& f, std::vector<std::string>& errors) -> std::unique_ptr<Controller> {
    rejectUnknownFields(f, {"backbtn", "banneradmob"}, errors);
    auto m = std::make_unique<MenuManager>();
    readName(f, "backbtn", m->backbtn, errors);
    readName(f, "banneradmob", m->banneradmob, errors);
    return m;
  };
}

const OperationTable& MenuManager::operations() const {
  static const OperationTable table({
      op("PushbackBtn", &MenuManager::PushbackBtn),
      op("PushwebBtn", &MenuManager::PushwebBtn),
      op("PushprivacyBtn", &MenuManager::PushprivacyBtn),
      op("Pushmore", &MenuManager::Pushmore),
  });
  return table;
}

void MenuManager::validate(const Scene& scene, std::vector<std::string>& problems) const {
  if (scene.find(banneradmob) != kNoObj && !carries(scene, banneradmob, GoogleAds2::kClass))
    problems.push_back("\"" + banneradmob + "\" must carry the GoogleAds2 behaviour");
}

void MenuManager::PushbackBtn() { leaveScene(*this, "TitleScene", banneradmob); }
void MenuManager::PushwebBtn() { settings::openLink(*world, settings::kWebLink); }
void MenuManager::PushprivacyBtn() { settings::openLink(*world, settings::kPrivacyLink); }
void MenuManager::Pushmore() { settings::openLink(*world, settings::kAppsLink); }

const OperationTable& SceneLink::operations() const {
  static const OperationTable table({opText("PushsceneBtn", &SceneLink::PushsceneBtn)});
  return table;
}

// An empty scene name or a world without a host makes the button do nothing, without an error.
void SceneLink::PushsceneBtn(const std::string& scene) {
  if (world->host && !scene.empty()) world->host->requestScene(scene);
}

} // namespace game
