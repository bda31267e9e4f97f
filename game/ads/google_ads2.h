#pragma once
// The banner advert along the bottom of the screen, in the game scene, the
// ending and the menu screen. It is requested when its scene starts; the
// scene's controller removes it when the player leaves (leaveScene).
#include <optional>
#include <string>

#include "engine/ads.h"
#include "engine/controller.h"

namespace game {

class GoogleAds2 : public engine::ControllerBase<GoogleAds2> {
public:
  static constexpr const char* kClass = "GoogleAds2";
  const char* className() const override { return kClass; }
  const engine::OperationTable& operations() const override;
  void start() override { RequestBanner(); }

  void BannerStart() { RequestBanner(); }
  void BannerDestroy();

  std::optional<engine::BannerView> bannerView; // none until the first request

private:
  void RequestBanner();
  void OnBannerAdLoaded();
  void OnBannerAdLoadFailed(const engine::AdError& error);

  engine::CallbackGuard guard_;
};

// Every way out of a scene that holds game state, in this order: the next
// scene is requested, the progress is saved, the banner of `bannerObject`
// (the object carrying the scene's GoogleAds2) is removed.
void leaveScene(engine::Controller& from, const std::string& nextScene, const std::string& bannerObject);

} // namespace game
