#pragma once
// The rewarded advert that opens the hint book: loaded when the game scene
// starts, shown from the hint cover's button; the reward shows the hint
// panel and takes the cover away for as long as the scene lives. A fresh
// advert is loaded after each one has been closed or has failed to show
// (full_screen_ad.h).
#include <optional>
#include <set>
#include <string>

#include "game/ads/full_screen_ad.h"

namespace game {

class GoogleAds3 : public FullScreenAdController<GoogleAds3> {
public:
  static constexpr const char* kClass = "GoogleAds3";
  static constexpr const char* kKind = "リワード";
  static engine::Registry::Factory factory();
  const char* className() const override { return kClass; }
  const engine::OperationTable& operations() const override;
  std::vector<std::string> requiredNames() const override { return {hintPanel, hinttop}; }
  void start() override;

  void ShowAdMobReward();
  void LoadRewardedAd() { load(); }

  std::optional<engine::FullScreenAd> rewardedAd; // the advert loaded and ready, or none
  std::string hintPanel = "hintPanel";            // what the reward shows
  std::string hinttop = "hinttop";                // what the reward hides

  std::optional<engine::FullScreenAd>& ad() { return rewardedAd; }
  void requestAd(engine::AdService& ads, engine::LoadCallback done);

private:
  void GetReward(int show, const engine::Reward& reward);
  int shows_ = 0;          // shows asked for in this scene
  std::set<int> rewarded_; // the shows whose reward was given
};

} // namespace game
