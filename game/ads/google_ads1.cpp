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
  adUnitId = setting(*world, settings::kInterstitialUnit);
  log("インタースティシャル 読み込み開始");
  LoadInterstitialAd();
}

void GoogleAds1::LoadInterstitialAd() {
  AdService* ads = adService(*world);
  if (interstitialAd) {
    if (ads) ads->destroy(*interstitialAd);
    interstitialAd.reset();
  }
  const AdRequest request = keywordRequest(*world, {"ゲーム", "モバイルゲーム"}, {"game", "mobile games"});
  if (ads) ads->loadInterstitial(adUnitId, request, guard_.bind(this, &GoogleAds1::OnInterstitialAdLoaded));
}

void GoogleAds1::OnInterstitialAdLoaded(std::optional<FullScreenAd> ad, std::optional<AdError> error) {
  if (!ad || error) {
    world->error("インタースティシャル 読み込み失敗" + (error ? error->GetMessage() : std::string()));
    return;
  }
  log("インタースティシャル 読み込み完了");
  interstitialAd = ad;
  if (AdService* ads = adService(*world))
    ads->setEvents(*ad, {guard_.bind(this, &GoogleAds1::OnAdFullScreenContentOpened),
                         guard_.bind(this, &GoogleAds1::OnAdFullScreenContentFailed),
                         guard_.bind(this, &GoogleAds1::OnAdFullScreenContentClosed)});
}

void GoogleAds1::ShowAdMobInterstitial() {
  AdService* ads = adService(*world);
  if (interstitialAd && ads && ads->canShowAd(*interstitialAd))
    ads->show(*interstitialAd);
  else
    log("インタースティシャル 読み込み未完了");
}

void GoogleAds1::OnAdFullScreenContentOpened() { log("インタースティシャル 表示完了"); }

void GoogleAds1::OnAdFullScreenContentFailed(const AdError& error) {
  log("インタースティシャル 表示失敗" + error.GetMessage());
  log("インタースティシャル 再読み込み");
  LoadInterstitialAd();
}

void GoogleAds1::OnAdFullScreenContentClosed() {
  log("インタースティシャル 表示閉じる");
  log("インタースティシャル 再読み込み");
  LoadInterstitialAd();
}

} // namespace game
