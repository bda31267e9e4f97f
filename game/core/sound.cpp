// The 21 sound channels of the game scene and the mute switch.
#include <array>

#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {
namespace {

constexpr std::array<const char*, kChannelCount> kNames = {
    "Locked", "Click", "Item",  "Unlock", "Door", "Slide",   "Acc",   "Paper",     "Cabi", "Drop", "Bite1",
    "Water",  "Gulp",  "Cloth", "Lever",  "Soft", "Cutlery", "Phone", "Phonemove", "Ring", "Stair"};

// The sound sources of the controller's object, element by element. The
// order differs from the declaration in one place: element 12 is Cloth and
// element 13 is Gulp.
constexpr std::array<Channel, kChannelCount> kBinding = {
    Locked, Click, Item, Unlock, Door, Slide,   Acc,   Paper,     Cabi, Drop, Bite1,
    Water,  Cloth, Gulp, Lever,  Soft, Cutlery, Phone, Phonemove, Ring, Stair};

// The order in which the mute switch flips the channels.
constexpr std::array<Channel, kChannelCount> kMuteOrder = {
    Click, Locked, Door,  Item,  Slide, Unlock,  Acc,   Paper,     Cabi, Drop, Bite1,
    Water, Gulp,   Cloth, Lever, Soft,  Cutlery, Phone, Phonemove, Ring, Stair};

} // namespace

const char* channelName(Channel c) { return kNames.at(static_cast<size_t>(c)); }

std::string GameManager::channelName(int channel) const {
  return channel >= 0 && channel < kChannelCount ? kNames[static_cast<size_t>(channel)] : "?";
}

void GameManager::bindChannels() {
  const size_t available = world->scene.at(self).sounds.size();
  for (size_t element = 0; element < kBinding.size(); ++element)
    channelElement_[kBinding[element]] = element < available ? static_cast<int>(element) : -1;
}

void GameManager::playChannel(int channel) {
  if (channel < 0 || channel >= kChannelCount) return;
  const int element = channelElement_[static_cast<size_t>(channel)];
  if (element >= 0) world->playSound(self, element, kNames[static_cast<size_t>(channel)]);
}

void GameManager::flipMute() {
  auto& sources = world->scene.at(self).sounds;
  for (Channel c : kMuteOrder) {
    const int element = channelElement_[c];
    if (element >= 0)
      sources[static_cast<size_t>(element)].mute = !sources[static_cast<size_t>(element)].mute;
  }
}

void GameManager::validateSoundSources(const engine::Scene& scene, std::vector<std::string>& problems) const {
  const size_t n = scene.at(self).sounds.size();
  if (n < kChannelCount)
    problems.push_back("needs " + std::to_string(kChannelCount) + " sound sources for its channels, found " +
                       std::to_string(n));
}

std::vector<engine::Operation> soundOperations() {
  using namespace engine;
  return {
      op("Audiostop", {call(&GameManager::flipMute), hide("mutebtn"), show("unmutebtn")}),
      op("Audiostart", {call(&GameManager::flipMute), hide("unmutebtn"), show("mutebtn")}),
  };
}

} // namespace game
