/*
 * Fills in the interstitial's part of the shared advert cycle: start() sets off the first load,
 * the base class comes back to requestAd for each load, and the operation shows what is held.
 */
#include "game/ads/google_ads1.h"

#include "game/ads/ads_common.h"
#include "game/flow/settings_keys.h"

namespace game {

using namespace engine;

const OperationTable& GoogleAds1::operations() const {
  static const OperationTable table({op("ShowAdMobInterstitial", &GoogleAds1::ShowAdMobInterstitial)});
  return table;
}

void GoogleAds1::start() {
  // The only place the service is initialised; the loads do not wait for it.
  if (AdService* ads = adService(*world)) ads->initialize([](const InitializationStatus&) {});
  startLoading(settings::kInterstitialUnit);
}

void GoogleAds1::requestAd(AdService& ads, LoadCallback done) {
  ads.loadInterstitial(adUnitId,
                       keywordRequest(*world, {"ゲーム", "モバイルゲーム"}, {"game", "mobile games"}),
                       std::move(done));
}

void GoogleAds1::ShowAdMobInterstitial() {
  // With none ready this only logs and starts no load.
  if (!showHeld()) log("インタースティシャル 読み込み未完了");
}

} // namespace game
