/*
 * Runs the title scene: two timed sequences lead into the game, and four buttons open links. Both
 * sequences show the loading bar, ask for the advert and end in a load step that differs only in
 * how it treats the progress keys. The bar is moved by a tween, and frame reads its value back to
 * write the label, so the two stay in step.
 */
#include "game/flow/title_manager.h"

#include <cmath>

#include "game/ads/ads_common.h"
#include "game/ads/google_ads1.h"
#include "game/core/progress_store.h"
#include "game/flow/settings_keys.h"

namespace game {

using namespace engine;

constexpr float kFull = 100;
// Must equal the sum of the waits in both sequences, 5.5 + 0.5 = 6, or the scene would load before
// or after the bar is full.
constexpr double kLoadSeconds = 6;

Registry::Factory TitleManager2::factory() {
  return [](const engine::Fields& f, std::vector<std::string>& errors) -> std::unique_ptr<Controller> {
    rejectUnknownFields(
        f, {"Slider_ob", "Load_text_ob", "Load_text", "Slider_sl", "interstitial_admob", "birdmes"}, errors);
    auto t = std::make_unique<TitleManager2>();
    readName(f, "Slider_ob", t->Slider_ob, errors);
    readName(f, "Load_text_ob", t->Load_text_ob, errors);
    readName(f, "Load_text", t->Load_text, errors);
    readName(f, "Slider_sl", t->Slider_sl, errors);
    readName(f, "interstitial_admob", t->interstitial_admob, errors);
    readName(f, "birdmes", t->birdmes, errors);
    return t;
  };
}

const OperationTable& TitleManager2::operations() const {
  // The sequence does not wait for the advert to close: half a second after
  // asking for it, the game scene loads, as the bar reaches 100.
  static const OperationTable table({
      op("PushStartButton",
         {call(&TitleManager2::showLoading), wait(5.5), call(&TitleManager2::requestInterstitial), wait(0.5),
          call(&TitleManager2::loadNewGame)}),
      op("PushContinueButton",
         {call(&TitleManager2::showLoading), wait(5.5), call(&TitleManager2::requestInterstitial), wait(0.5),
          call(&TitleManager2::loadContinuedGame)}),
      op("PushwebBtn", &TitleManager2::PushwebBtn),
      op("PushprivacyBtn", &TitleManager2::PushprivacyBtn),
      op("PushappBtn", &TitleManager2::PushappBtn),
      op("PushIgBtn", &TitleManager2::PushIgBtn),
  });
  return table;
}

std::vector<std::string> TitleManager2::requiredNames() const {
  return {Slider_ob, Load_text_ob, Load_text, Slider_sl, interstitial_admob, birdmes};
}

// The tween runs to 100 and the label prints the slider's value as a percentage, so any other
// range would make both wrong.
void TitleManager2::validate(const Scene& scene, std::vector<std::string>& problems) const {
  const ObjId text = scene.find(Load_text), slider = scene.find(Slider_sl);
  if (text != kNoObj && !scene.at(text).text)
    problems.push_back("\"" + Load_text + "\" needs a text (the label)");
  if (slider != kNoObj) {
    const auto& s = scene.at(slider).slider;
    if (!s)
      problems.push_back("\"" + Slider_sl + "\" needs a slider (the loading bar)");
    else if (s->min != 0 || s->max != kFull)
      problems.push_back("\"" + Slider_sl + "\" must range from 0 to 100");
  }
  if (scene.find(interstitial_admob) != kNoObj && !carries(scene, interstitial_admob, GoogleAds1::kClass))
    problems.push_back("\"" + interstitial_admob + "\" must carry the GoogleAds1 behaviour");
}

void TitleManager2::start() {
  if (ProgressStore(*world).IsDone("Gotbirdmemo")) showObject(birdmes);
}

// Rounds down, so a slider at 37.9 gives "LOADING... 37%" and 100% appears only when the bar is
// full. A missing object or component skips the update.
void TitleManager2::frame() {
  const ObjId slider = obj(Slider_sl), text = obj(Load_text);
  if (slider == kNoObj || text == kNoObj || !scene().at(slider).slider || !scene().at(text).text) return;
  LoadValue = std::floor(scene().at(slider).slider->value);
  scene().set(scene().at(text).text->text, "LOADING... " + std::to_string(static_cast<int>(LoadValue)) + "%");
}

void TitleManager2::showLoading() {
  showObject(Slider_ob);
  showObject(Load_text_ob);
  const ObjId slider = obj(Slider_sl);
  if (slider != kNoObj) world->startTween(slider, kFull, kLoadSeconds);
}

// If the object carries no GoogleAds1 the request is skipped and the sequence still goes on to
// load the scene.
void TitleManager2::requestInterstitial() {
  if (GoogleAds1* ads = controllerOn<GoogleAds1>(*world, interstitial_admob)) ads->ShowAdMobInterstitial();
}

// The deletion comes before the scene request, so the game scene does not start on the old
// progress. Gotgamestart is marked at each start of the game scene, so without it there is no
// earlier game to remove.
void TitleManager2::loadNewGame() {
  ProgressStore progress(*world);
  if (progress.IsDone("Gotgamestart")) progress.DeleteSaveFile();
  if (world->host) world->host->requestScene("KALDERUNE");
}

void TitleManager2::loadContinuedGame() {
  // Nothing was ever played: the title stays, with the bar full.
  const ProgressStore progress(*world);
  // Any one of the three keys is enough. By this point the bar has run and the advert has been
  // asked for, even when no scene follows.
  if (progress.IsDone("Gotgamestart") || progress.IsDone("Gotmenu") || progress.IsDone("Gotopening"))
    if (world->host) world->host->requestScene("KALDERUNE");
}

void TitleManager2::PushwebBtn() { settings::openLink(*world, settings::kWebLink); }
void TitleManager2::PushprivacyBtn() { settings::openLink(*world, settings::kPrivacyLink); }
void TitleManager2::PushappBtn() { settings::openLink(*world, settings::kAppsLink); }
void TitleManager2::PushIgBtn() { settings::openLink(*world, settings::kPhotosLink); }

} // namespace game
