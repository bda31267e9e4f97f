// The washroom behind the washroom door: the toilet with its lid, the mirror
// over the sink, the toilet paper where the crumpled note (the tip) hides,
// and the cupboard under the sink with the cleaner and the cloth. The tip
// gives the order in which the safe of the second wall room is knocked open;
// the cloth, wet with the cleaner, wipes the mirror clean, and through the
// clean mirror lies the window room.
#include <array>

#include "game/areas/areas.h"
#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {

using namespace engine;

namespace {

// The knock order drawn on the tip: spot 2, 3, 1, 3, 1, 2.
constexpr std::array<int, 6> kKnockOrder = {2, 3, 1, 3, 1, 2};

// Each paper roll slides between two places on its shelf (local to the shelf).
struct RollPlaces {
  const char* object;
  Vec3 moved, back; // where a press puts it with the flag clear, and with it set
};
constexpr RollPlaces kRoll1{"roll1", {260, 54, 0}, {-104, 54, 0}};
constexpr RollPlaces kRoll3{"roll3", {100, 93, 0}, {-64, 93, 0}};

// The sixth knock: the door swings open on the glass lock's suits, the knock
// spots go and the tip is used up.
const Steps& safeOpens() {
  static const Steps rows = {sound(Acc),       hide("safedoor1"),     show("safedoor2"),
                             hide("knock1"),   hide("knock2"),        hide("knock3"),
                             hide("tip_item"), logLine("step6 true"), mark("Gotsafe")};
  return rows;
}

// The cleaner sprayed on the cloth: both are used up in the wet cloth.
const Steps& clothWet() {
  static const Steps rows = {show("wetclothBig"), show("wetcloth_item"), hide("cleaner_item"),
                             hide("cloth_item"),  hide("clothBig"),      sound(Item),
                             mark("Gotwetcloth")};
  return rows;
}

// The wet cloth wipes the dirt off; the mirror's clip shines the glass and
// opens the way through it. No sound but the clip.
const Steps& mirrorWiped() {
  static const Steps rows = {hide("wetcloth_item"), hide("dirtmini"), playClip("mirrorAnim", "mirrorAnim"),
                             mark("Gotmirror")};
  return rows;
}

} // namespace

// A knock on spot 1..3 counts when the tip is held and it is the spot of the
// first step not yet entered, in the order's own order; any other knock
// starts again (spot 2, the order's first spot, starts at step 1 entered).
void GameManager::knockStep(int spot) {
  const bool tip = store().IsDone("Gottip");
  for (size_t i = 0; tip && i < kKnockOrder.size(); ++i) {
    if (kKnockOrder[i] != spot || ss[i]) continue;
    bool before = true;
    for (size_t j = 0; j < i; ++j) before = before && ss[j];
    if (!before) continue;
    ss[i] = true;
    if (i + 1 == kKnockOrder.size()) {
      run(safeOpens());
    } else {
      playChannel(Acc);
      log("step" + std::to_string(i + 1) + " true");
    }
    return;
  }
  ss.fill(false);
  if (spot == kKnockOrder[0]) {
    ss[0] = true;
    playChannel(Acc);
    log("step1 true other false");
  } else {
    playChannel(Acc);
    log("all false");
  }
}

void GameManager::moveRoll(int roll) {
  const RollPlaces& r = roll == 1 ? kRoll1 : kRoll3;
  bool& moved = roll == 1 ? roll1set : roll3set;
  if (const ObjId id = obj(r.object); id != kNoObj) {
    scene().at(id).pos = moved ? r.back : r.moved;
    scene().touch();
  }
  moved = !moved;
  playChannel(Soft);
}

// The walks: every operation that shows a view and hides its neighbours.
std::vector<Operation> washroomMoves() {
  return {
      // Also the way back from the window room.
      op("Pushtomirror", {show("Roommirror"), hide("Roomwc"), hide("Roomwindow")}),
      op("Pushtotoiletpaper", {show("Roomtoiletpaper"), hide("Roomwc")}),
      op("Pushtoundersink", {show("Roomundersink"), hide("Roomwc")}),
      op("PushBacktowc",
         {show("Roomwc"), hide("Roomundersink"), hide("Roomtoiletpaper"), hide("Roommirror")}),
      // Through the mirror: its button is there only once the mirror is clean.
      op("Pushtopiperoom", {show("Roomwindow"), hide("Roommirror")}),
  };
}

std::vector<Operation> washroomOperations() {
  return {
      // The toilet's lid, up and down.
      op("Pushbowl1", {show("bowl2"), hide("bowl1"), sound(Soft)}),
      op("Pushbowl2", {show("bowl1"), hide("bowl2"), sound(Soft)}),
      op("Pushroll1", {call(&GameManager::moveRoll, 1)}),
      op("Pushroll3", {call(&GameManager::moveRoll, 3)}),
      op("Pushgetcloth",
         {show("cloth_item"), show("clothBig"), hide("getcloth"), sound(Item), mark("Gotcloth")}),
      // Three pulls of the paper uncover the crumpled note.
      op("Pushtip1", {show("tip2"), hide("tip1"), sound(Cloth)}),
      op("Pushtip2", {show("tip3"), hide("tip2"), sound(Cloth)}),
      op("Pushtip3", {show("tip_item"), show("tipBig"), hide("tip3"), sound(Item), mark("Gottip")}),
      op("Pushknock1", {call(&GameManager::knockStep, 1)}),
      op("Pushknock2", {call(&GameManager::knockStep, 2)}),
      op("Pushknock3", {call(&GameManager::knockStep, 3)}),
      op("Pushgetcleaner",
         {show("cleaner_item"), show("cleanerBig"), hide("getcleaner"), sound(Item), mark("Gotcleaner")}),
      // On the cloth's close-up, with the cleaner selected.
      op("PushclothBig1", {ifSelected("cleaner", clothWet())}),
      op("Pushdirt", {ifSelected("wetcloth", mirrorWiped())}),
  };
}

std::vector<std::string> washroomNames() {
  std::vector<std::string> names = namesIn({&safeOpens(), &clothWet(), &mirrorWiped()});
  for (const char* n : {"roll1", "roll3", "cleanertoggle", "wetclothtoggle"}) names.push_back(n);
  return names;
}

} // namespace game
