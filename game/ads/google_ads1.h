#pragma once
// The interstitial advert of the title scene: it initialises the advertising
// service, loads one advert as soon as the title starts, shows it when the
// title asks (just before the game scene loads) and loads a fresh one after
// each advert has been closed or has failed to show (full_screen_ad.h).
#include <optional>
#include <string>

#include "game/ads/full_screen_ad.h"

namespace game {

class GoogleAds1 : public FullScreenAdController<GoogleAds1> {
public:
  static constexpr const char* kClass = "GoogleAds1";
  static constexpr const char* kKind = "インタースティシャル";
  const char* className() const override { return kClass; }
  const engine::OperationTable& operations() const override;
  void start() override;

  void ShowAdMobInterstitial();

  std::optional<engine::FullScreenAd> interstitialAd; // the advert loaded and ready, or none

  std::optional<engine::FullScreenAd>& ad() { return interstitialAd; }
  void requestAd(engine::AdService& ads, engine::LoadCallback done);
};

} // namespace game
