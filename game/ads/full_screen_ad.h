#pragma once
// What the two full-screen advert controllers do alike, the title's
// interstitial (GoogleAds1) and the hint book's rewarded advert (GoogleAds3):
// each holds at most one loaded advert; a load first destroys the one held,
// asks with the device language's keywords and, once an advert has come,
// subscribes to its three full-screen events; after the advert has been
// closed or has failed to show, a fresh one is loaded. Every step writes a
// debug line in Japanese that starts with the advert's kind.
//
// The controller gives its kind (kKind), its advert (ad()) and how to ask the
// service for one (requestAd); it decides when to show.
#include <optional>
#include <string>

#include "engine/ads.h"
#include "engine/controller.h"
#include "engine/world.h"
#include "game/ads/ads_common.h"

namespace game {

template <class Derived> class FullScreenAdController : public engine::ControllerBase<Derived> {
public:
  std::string adUnitId;

  void OnAdFullScreenContentOpened() { say(" 表示完了"); }
  void OnAdFullScreenContentFailed(const engine::AdError& error) {
    say(" 表示失敗" + error.GetMessage());
    reload();
  }
  void OnAdFullScreenContentClosed() {
    say(" 表示閉じる");
    reload();
  }

protected:
  // At start: the advert unit from the settings, then the first load.
  void startLoading(const char* unitSetting) {
    adUnitId = setting(*this->world, unitSetting);
    say(" 読み込み開始");
    load();
  }

  void load() {
    engine::AdService* ads = adService(*this->world);
    std::optional<engine::FullScreenAd>& held = derived().ad();
    if (held) {
      if (ads) ads->destroy(*held);
      held.reset();
    }
    if (ads) derived().requestAd(*ads, guard_.bind(this, &FullScreenAdController::loaded));
  }

  // Shows the advert held when the service can show it now; false when there
  // is none ready.
  bool showHeld(engine::RewardCallback onReward = {}) {
    engine::AdService* ads = adService(*this->world);
    const std::optional<engine::FullScreenAd>& held = derived().ad();
    if (!held || !ads || !ads->canShowAd(*held)) return false;
    ads->show(*held, std::move(onReward));
    return true;
  }

  engine::CallbackGuard guard_;

private:
  Derived& derived() { return static_cast<Derived&>(*this); }
  void say(const std::string& what) { this->log(Derived::kKind + what); }

  void reload() {
    say(" 再読み込み");
    load();
  }

  void loaded(std::optional<engine::FullScreenAd> ad, std::optional<engine::AdError> error) {
    if (!ad || error) {
      this->world->error(Derived::kKind + std::string(" 読み込み失敗") +
                         (error ? error->GetMessage() : std::string()));
      return;
    }
    say(" 読み込み完了");
    derived().ad() = ad;
    if (engine::AdService* ads = adService(*this->world))
      ads->setEvents(*ad, {guard_.bind(this, &FullScreenAdController::OnAdFullScreenContentOpened),
                           guard_.bind(this, &FullScreenAdController::OnAdFullScreenContentFailed),
                           guard_.bind(this, &FullScreenAdController::OnAdFullScreenContentClosed)});
  }
};

} // namespace game
