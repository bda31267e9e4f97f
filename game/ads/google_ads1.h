#pragma once
// The interstitial advert of the title scene: it initialises the advertising
// service, loads one advert as soon as the title starts, shows it when the
// title asks (just before the game scene loads) and loads a fresh one after
// each advert has been closed or has failed to show. Every step writes a
// debug log line in Japanese.
#include <optional>
#include <string>

#include "engine/ads.h"
#include "engine/controller.h"

namespace game {

class GoogleAds1 : public engine::ControllerBase<GoogleAds1> {
public:
  static constexpr const char* kClass = "GoogleAds1";
  const char* className() const override { return kClass; }
  const engine::OperationTable& operations() const override;
  void start() override;

  void ShowAdMobInterstitial();

  std::optional<engine::FullScreenAd> interstitialAd; // the advert loaded and ready, or none
  std::string adUnitId;

private:
  void LoadInterstitialAd();
  void OnInterstitialAdLoaded(std::optional<engine::FullScreenAd> ad, std::optional<engine::AdError> error);
  void OnAdFullScreenContentOpened();
  void OnAdFullScreenContentFailed(const engine::AdError& error);
  void OnAdFullScreenContentClosed();

  engine::CallbackGuard guard_;
};

} // namespace game
