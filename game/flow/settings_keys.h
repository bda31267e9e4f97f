#pragma once
// The settings the game reads from data/settings.json: the advert unit ids
// and the maker's web links. They are build settings, never code.
#include <string>
#include <vector>

#include "engine/settings.h"
#include "engine/world.h"

namespace game::settings {

constexpr const char* kInterstitialUnit = "ads.units.interstitial";
constexpr const char* kBannerUnit = "ads.units.banner";
constexpr const char* kRewardedUnit = "ads.units.rewarded";

constexpr const char* kWebLink = "links.web";         // the maker's home page
constexpr const char* kPrivacyLink = "links.privacy"; // the privacy policy
constexpr const char* kAppsLink = "links.apps";       // the maker's page in the app store
constexpr const char* kPhotosLink = "links.photos";   // the maker's account on a photo-sharing service

// What is missing or unsafe in the settings the game needs.
void check(const engine::Settings& settings, std::vector<std::string>& problems);
// Whether this controller reads the settings (a scene holding one needs the file).
bool readsSettings(const engine::Controller& controller);
// The game's web links, as the settings give them (only the safe ones).
std::vector<std::string> allLinks(const engine::Settings& settings);

// Hands the link at `key` to the device's browser; a missing or unsafe link
// is only logged (the player is never told).
void openLink(engine::World& world, const char* key);

} // namespace game::settings
