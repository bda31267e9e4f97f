#include "game/ads/google_ads3.h"

#include "game/ads/ads_common.h"
#include "game/flow/settings_keys.h"

namespace game {

using namespace engine;

Registry::Factory GoogleAds3::factory() {
  return [](const nlohmann::json& f, std::vector<std::string>& errors) -> std::unique_ptr<Controller> {
    rejectUnknownFields(f, {"hintPanel", "hinttop"}, errors);
    auto g = std::make_unique<GoogleAds3>();
    readName(f, "hintPanel", g->hintPanel, errors);
    readName(f, "hinttop", g->hinttop, errors);
    return g;
  };
}

const OperationTable& GoogleAds3::operations() const {
  static const OperationTable table({
      op("ShowAdMobReward", &GoogleAds3::ShowAdMobReward),
      op("LoadRewardedAd", &GoogleAds3::LoadRewardedAd),
  });
  return table;
}

void GoogleAds3::start() {
  adUnitId = setting(*world, settings::kRewardedUnit);
  log("リワード 読み込み開始");
  LoadRewardedAd();
}

void GoogleAds3::LoadRewardedAd() {
  AdService* ads = adService(*world);
  if (rewardedAd) {
    if (ads) ads->destroy(*rewardedAd);
    rewardedAd.reset();
  }
  const AdRequest request = keywordRequest(*world, {"ゲーム", "脱出ゲーム"}, {"game", "room escape games"});
  if (ads) ads->loadRewarded(adUnitId, request, guard_.bind(this, &GoogleAds3::OnRewardedAdLoaded));
}

void GoogleAds3::OnRewardedAdLoaded(std::optional<FullScreenAd> ad, std::optional<AdError> error) {
  if (!ad || error) {
    world->error("リワード 読み込み失敗" + (error ? error->GetMessage() : std::string()));
    return;
  }
  log("リワード 読み込み完了");
  rewardedAd = ad;
  if (AdService* ads = adService(*world))
    ads->setEvents(*ad, {guard_.bind(this, &GoogleAds3::OnAdFullScreenContentOpened),
                         guard_.bind(this, &GoogleAds3::OnAdFullScreenContentFailed),
                         guard_.bind(this, &GoogleAds3::OnAdFullScreenContentClosed)});
}

void GoogleAds3::ShowAdMobReward() {
  AdService* ads = adService(*world);
  if (rewardedAd && ads && ads->canShowAd(*rewardedAd))
    ads->show(*rewardedAd, guard_.bind(this, &GoogleAds3::GetReward));
  else
    log("リワード広告読み込み未完了");
}

void GoogleAds3::GetReward(const Reward&) {
  showObject(hintPanel);
  hideObject(hinttop);
  log("報酬獲得！");
}

void GoogleAds3::OnAdFullScreenContentOpened() { log("リワード 表示完了"); }

void GoogleAds3::OnAdFullScreenContentFailed(const AdError& error) {
  log("リワード 表示失敗" + error.GetMessage());
  log("リワード 再読み込み");
  LoadRewardedAd();
}

void GoogleAds3::OnAdFullScreenContentClosed() {
  log("リワード 表示閉じる");
  log("リワード 再読み込み");
  LoadRewardedAd();
}

} // namespace game
