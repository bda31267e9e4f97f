#pragma once
// The title scene: a new game (which wipes the progress) or a continue, both
// behind a six-second loading bar with the interstitial advert shown half a
// second before the game scene loads; the bird's message once the ending's
// memo has been taken; four buttons to the maker's pages.
#include <string>

#include "engine/controller.h"

namespace game {

class TitleManager2 : public engine::ControllerBase<TitleManager2> {
public:
  static constexpr const char* kClass = "TitleManager2";
  static engine::Registry::Factory factory();
  const char* className() const override { return kClass; }
  const engine::OperationTable& operations() const override;
  std::vector<std::string> requiredNames() const override;
  void validate(const engine::Scene& scene, std::vector<std::string>& problems) const override;
  void start() override;
  void frame() override;

  void PushwebBtn();
  void PushprivacyBtn();
  void PushappBtn();
  void PushIgBtn();

  // Steps of the two sequences.
  void showLoading();         // the bar and its label appear; the bar fills over six seconds
  void requestInterstitial(); // ShowAdMobInterstitial of interstitial_admob
  void loadNewGame();
  void loadContinuedGame();

  // The scene's objects (names), set by the scene data.
  std::string Slider_ob = "Slider_ob";           // the loading bar's object
  std::string Load_text_ob = "Load_text_ob";     // the loading label's object
  std::string Load_text = "Load_text_ob";        // the object whose text is the label
  std::string Slider_sl = "Slider_ob";           // the object whose slider is the bar (0 to 100)
  std::string interstitial_admob = "GoogleAds1"; // the object carrying the GoogleAds1
  std::string birdmes = "birdmes";               // the bird's message
  float LoadValue = 0;                           // the bar's value rounded down, every frame
};

} // namespace game
