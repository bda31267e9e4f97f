/*
 * Loads and shows the rewarded advert and opens the hints on its reward. Each ShowAdMobReward
 * takes a new number, which travels with the callback to GetReward, where rewarded_ lets it
 * through once.
 */
#include "game/ads/google_ads3.h"

#include "game/ads/ads_common.h"
#include "game/flow/settings_keys.h"

namespace game {

using namespace engine;

Registry::Factory GoogleAds3::factory() {
  return [](const engine::Fields& f, std::vector<std::string>& errors) -> std::unique_ptr<Controller> {
    rejectUnknownFields(f, {"hintPanel", "hinttop"}, errors);
    // Starts with the default names, which stay when a field is absent or bad.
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

void GoogleAds3::start() { startLoading(settings::kRewardedUnit); }

void GoogleAds3::requestAd(AdService& ads, LoadCallback done) {
  ads.loadRewarded(adUnitId, keywordRequest(*world, {"ゲーム", "脱出ゲーム"}, {"game", "room escape games"}),
                   std::move(done));
}

void GoogleAds3::ShowAdMobReward() {
  // Each show's reward is given once, however often or late it is reported.
  const int show = ++shows_;
  const auto reward = guard_.bind(this, &GoogleAds3::GetReward);
  // The number is captured by value: a late report of show 1 still says 1 after show 2.
  if (!showHeld([reward, show](const Reward& r) { reward(show, r); })) log("リワード広告読み込み未完了");
}

void GoogleAds3::GetReward(int show, const Reward&) {
  // insert gives false for a number already there: show 1 reported twice is rewarded once.
  if (!rewarded_.insert(show).second) return;
  showObject(hintPanel);
  hideObject(hinttop);
  log("報酬獲得！");
}

} // namespace game
