/*
 * Checks the settings the game depends on and opens its web links. check reports each problem by
 * key, while openLink tests the link again at the moment of use, so a bad one never reaches the
 * device.
 */
#include "game/flow/settings_keys.h"

namespace game::settings {

void check(const engine::Settings& s, std::vector<std::string>& problems) {
  for (const char* unit : {kInterstitialUnit, kBannerUnit, kRewardedUnit})
    if (s.text(unit).empty())
      problems.push_back(std::string("settings: ") + unit + " needs the advert unit id");
  for (const char* link : {kWebLink, kPrivacyLink, kAppsLink, kPhotosLink})
    if (!engine::isSafeLink(s.text(link)))
      problems.push_back(std::string("settings: ") + link + " needs an https link without spaces or quotes");
  // The language may be absent, but if present it must be a text with one of the three values:
  // "de" is reported, and so is a number.
  if (const std::string lang = s.text("language");
      s.has("language") &&
      !(s.is("language", engine::Settings::Kind::Text) && (lang == "system" || lang == "ja" || lang == "en")))
    problems.push_back("settings: \"language\" must be \"system\", \"ja\" or \"en\"");
}

// Matches by class name, so a new controller that reads settings must be added to this list.
bool readsSettings(const engine::Controller& c) {
  for (const char* reader : {"GoogleAds1", "GoogleAds2", "GoogleAds3", "TitleManager2", "MenuManager"})
    if (std::string(c.className()) == reader) return true;
  return false;
}

std::vector<std::string> allLinks(const engine::Settings& s) {
  std::vector<std::string> links;
  for (const char* link : {kWebLink, kPrivacyLink, kAppsLink, kPhotosLink})
    if (engine::isSafeLink(s.text(link))) links.push_back(s.text(link));
  return links;
}

// Without loaded settings the address is empty and takes the same error path as an unsafe link.
void openLink(engine::World& world, const char* key) {
  const std::string url = world.services.settings ? world.services.settings->text(key) : std::string();
  if (!engine::isSafeLink(url)) {
    world.error(std::string("no safe web link for ") + key + " in the settings");
    return;
  }
  if (world.services.device) world.services.device->openLink(url);
}

} // namespace game::settings
