/*
 * Runs the ending scene almost wholly from a table of named operations, with code only for
 * start-up, checks and leaving. Start logs whether the memo was taken before and plays the message
 * clip; the operations then swap panels and show the memo. Their one lasting effect is the
 * Gotbirdmemo key, which the title and the game scene read later.
 */
#include "game/flow/end_manager.h"

#include "game/ads/ads_common.h"
#include "game/ads/google_ads2.h"
#include "game/core/progress_store.h"

namespace game {

using namespace engine;

Registry::Factory EndManager::factory() {
  return [](const engine::Fields& f, std::vector<std::string>& errors) -> std::unique_ptr<Controller> {
    rejectUnknownFields(f, {"banneradmob"}, errors);
    auto e = std::make_unique<EndManager>();
    readName(f, "banneradmob", e->banneradmob, errors);
    return e;
  };
}

const OperationTable& EndManager::operations() const {
  static const OperationTable table({
      op("Pushmesbtn", {hide("mesAnim"), playClip("fogAnim", "fogAnim")}),
      op("Pushtolast", {hide("Clearpanel1"), show("Clearpanel2")}),
      op("Pushgetbirdmemo",
         {hide("getbirdmemo"), show("birdmemo_item"), show("birdmemoBig"), sound(Item), mark("Gotbirdmemo")}),
      op("Birdmemoitem", {select("birdmemotoggle")}),
      op("BirdmemoitemD", {show("birdmemoBig")}),
      op("closeitem", {hide("birdmemoBig")}),
      op("PushbackBtn", &EndManager::PushbackBtn),
  });
  return table;
}

std::vector<std::string> EndManager::requiredNames() const { return {banneradmob}; }

// Item is element 0 of the sound list, so an empty list would leave the memo's sound without a
// source. The toggle is checked only if its object exists.
void EndManager::validate(const Scene& scene, std::vector<std::string>& problems) const {
  if (scene.at(self).sounds.empty()) problems.push_back("needs a sound source on its object (Item)");
  const ObjId toggle = scene.find("birdmemotoggle");
  if (toggle != kNoObj && !scene.at(toggle).toggle) problems.push_back("\"birdmemotoggle\" needs a toggle");
  // A missing banner object is passed over here because requiredNames already lists it.
  if (scene.find(banneradmob) != kNoObj && !carries(scene, banneradmob, GoogleAds2::kClass))
    problems.push_back("\"" + banneradmob + "\" must carry the GoogleAds2 behaviour");
}

void EndManager::start() {
  log(ProgressStore(*world).ReadValue("Gotbirdmemo", false) ? "True" : "False");
  run({playClip("mesAnim", "mesAnim")});
}

void EndManager::PushbackBtn() { leaveScene(*this, "TitleScene", banneradmob); }

} // namespace game
