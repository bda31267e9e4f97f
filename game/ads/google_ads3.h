#pragma once
// The rewarded advert that opens the hint book: loaded when the game scene
// starts, shown from the hint cover's button; the reward shows the hint
// panel and takes the cover away for as long as the scene lives. A fresh
// advert is loaded after each one has been closed or has failed to show.
#include <optional>
#include <string>

#include "engine/ads.h"
#include "engine/controller.h"

namespace game {

class GoogleAds3 : public engine::ControllerBase<GoogleAds3> {
public:
  static constexpr const char* kClass = "GoogleAds3";
  static engine::Registry::Factory factory();
  const char* className() const override { return kClass; }
  const engine::OperationTable& operations() const override;
  std::vector<std::string> requiredNames() const override { return {hintPanel, hinttop}; }
  void start() override;

  void ShowAdMobReward();
  void LoadRewardedAd();

  std::optional<engine::FullScreenAd> rewardedAd; // the advert loaded and ready, or none
  std::string hintPanel = "hintPanel";            // what the reward shows
  std::string hinttop = "hinttop";                // what the reward hides
  std::string adUnitId;

private:
  void GetReward(const engine::Reward& reward);
  void OnRewardedAdLoaded(std::optional<engine::FullScreenAd> ad, std::optional<engine::AdError> error);
  void OnAdFullScreenContentOpened();
  void OnAdFullScreenContentFailed(const engine::AdError& error);
  void OnAdFullScreenContentClosed();

  engine::CallbackGuard guard_;
};

} // namespace game
