/*
 * Requests, replaces and removes one banner, and runs the steps for leaving a scene. bannerView is
 * the shared state: RequestBanner fills it, BannerDestroy empties it, and the load callbacks only
 * log.
 */
#include "game/ads/google_ads2.h"

#include "game/ads/ads_common.h"
#include "game/core/progress_store.h"
#include "game/flow/settings_keys.h"

namespace game {

using namespace engine;

const OperationTable& GoogleAds2::operations() const {
  static const OperationTable table({
      op("BannerStart", &GoogleAds2::BannerStart),
      op("BannerDestroy", &GoogleAds2::BannerDestroy),
  });
  return table;
}

void GoogleAds2::RequestBanner() {
  AdService* ads = adService(*world);
  if (!ads) return;
  // Never more than one banner per controller.
  if (bannerView) ads->destroy(*bannerView);
  const AdSize size = ads->anchoredAdaptiveBannerSize(AdSize::FullWidth);
  // Overwrites the view just destroyed, so no reset is needed before it.
  bannerView = ads->createBanner(setting(*world, settings::kBannerUnit), size, AdPosition::Bottom);
  // Comes before the load so that its outcome finds the handlers.
  ads->setEvents(*bannerView, {guard_.bind(this, &GoogleAds2::OnBannerAdLoaded),
                               guard_.bind(this, &GoogleAds2::OnBannerAdLoadFailed)});
  ads->loadBanner(*bannerView, AdRequest{});
}

void GoogleAds2::BannerDestroy() {
  if (!bannerView) return;
  if (AdService* ads = adService(*world)) ads->destroy(*bannerView);
  // Done without a service too, so a second call returns at the top.
  bannerView.reset();
}

void GoogleAds2::OnBannerAdLoaded() { log("バナー表示完了"); }

void GoogleAds2::OnBannerAdLoadFailed(const AdError& error) {
  log("バナー読み込み失敗" + error.GetMessage());
}

void leaveScene(Controller& from, const std::string& nextScene, const std::string& bannerObject) {
  World& world = *from.world;
  if (world.host) world.host->requestScene(nextScene);
  ProgressStore(world).SaveNow();
  // Looked up in the leaving controller's own world; without such a banner the step is skipped.
  if (GoogleAds2* banner = controllerOn<GoogleAds2>(world, bannerObject)) banner->BannerDestroy();
}

} // namespace game
