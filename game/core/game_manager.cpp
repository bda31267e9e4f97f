/*
 * Ties the game scene's controller to its scene data. The factory fills the banner name and the
 * dial lists from the fields, and those values then decide what requiredNames, picturesUsed and
 * validate report. The operation table is the exception: it is one shared object, the same for
 * every manager. Entry i of dialPictures belongs to entry i of dialArrays(), and the factory and
 * validate both rely on that pairing.
 */
#include "game/core/game_manager.h"

#include <algorithm>

#include "game/ads/ads_common.h"
#include "game/ads/google_ads2.h"
#include "game/core/operations.h"
#include "game/locks/dial_locks.h"

namespace game {

const engine::OperationTable& GameManager::operations() const { return gameOperations().table; }

// Depends on the loaded fields as well as the fixed names, so it is complete only after the
// factory has filled the dial lists. Repeated names are kept.
std::vector<std::string> GameManager::requiredNames() const {
  std::vector<std::string> names = allRequiredNames();
  names.push_back(banneradmob);
  for (const DialPictures& d : dialPictures) names.insert(names.end(), d.dials.begin(), d.dials.end());
  return names;
}

std::vector<std::string> GameManager::picturesUsed() const {
  std::vector<std::string> pictures;
  for (const DialPictures& d : dialPictures)
    pictures.insert(pictures.end(), d.pictures.begin(), d.pictures.end());
  return pictures;
}

// Problems are collected in `errors` and the manager is still returned, so one load can report
// several mistakes and the caller must look at the list.
engine::Registry::Factory GameManager::factory() {
  return [](const engine::Fields& fields,
            std::vector<std::string>& errors) -> std::unique_ptr<engine::Controller> {
    auto gm = std::make_unique<GameManager>();
    std::vector<std::string> known = {"banneradmob"};
    for (const DialArrayInfo& info : dialArrays()) {
      known.push_back(info.dials);
      known.push_back(info.pictures);
    }
    // A misspelt field would otherwise leave its list empty without a word, so each name outside
    // `known` is reported.
    for (const std::string& name : fields.names())
      if (std::find(known.begin(), known.end(), name) == known.end())
        errors.push_back("unknown field \"" + name + "\"");
    readName(fields, "banneradmob", gm->banneradmob, errors);
    for (size_t i = 0; i < dialArrays().size(); ++i) {
      const DialArrayInfo& info = dialArrays()[i];
      auto list = [&](const char* field, std::vector<std::string>& into) {
        // An absent field is no error here: the list stays empty, and validate finds the wrong
        // count.
        if (!fields.has(field)) return;
        if (const std::vector<std::string>* names = fields.texts(field))
          into = *names;
        else
          errors.push_back(std::string("\"") + field + "\" must be a list of names");
      };
      list(info.dials, gm->dialPictures[i].dials);
      list(info.pictures, gm->dialPictures[i].pictures);
    }
    return gm;
  };
}

void GameManager::validate(const engine::Scene& scene, std::vector<std::string>& problems) const {
  validateSoundSources(scene, problems);
  // Only an object that exists without the behaviour is reported here; the name itself is among
  // requiredNames.
  if (scene.find(banneradmob) != engine::kNoObj && !carries(scene, banneradmob, GoogleAds2::kClass))
    problems.push_back("\"" + banneradmob + "\" must carry the GoogleAds2 behaviour");
  for (size_t i = 0; i < dialArrays().size(); ++i) {
    const DialArrayInfo& info = dialArrays()[i];
    const DialPictures& d = dialPictures[i];
    // Dials must match the starting values exactly, while spare pictures are allowed: with 4
    // starting values 5 dials are reported, but with a pictureCount of 10, 12 pictures pass.
    if (d.dials.size() != info.start.size())
      problems.push_back(std::string("\"") + info.dials + "\" needs " + std::to_string(info.start.size()) +
                         " dial objects, found " + std::to_string(d.dials.size()));
    if (d.pictures.size() < static_cast<size_t>(info.pictureCount))
      problems.push_back(std::string("\"") + info.pictures + "\" needs " + std::to_string(info.pictureCount) +
                         " pictures, found " + std::to_string(d.pictures.size()));
    for (const std::string& dial : d.dials) {
      const engine::ObjId id = scene.find(dial);
      // The kNoObj test must come first, because `at` needs a real object.
      if (id != engine::kNoObj && !scene.at(id).image)
        problems.push_back("dial \"" + dial + "\" needs an image to show its value");
    }
  }
}

// Does nothing when no GoogleAds2 is found on the named object.
void GameManager::BannerDestroy() {
  if (GoogleAds2* banner = controllerOn<GoogleAds2>(*world, banneradmob)) banner->BannerDestroy();
}

} // namespace game
