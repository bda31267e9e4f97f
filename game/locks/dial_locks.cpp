/*
 * Turns a press on a dial button into a new value, a new picture and, once the whole lock matches
 * its answer, the lock's opening steps. Two constant tables drive this: a checker names the array,
 * the step and the lock, and a lock names its arrays, answer and steps. dialOperations makes the
 * buttons from the checkers and gives turnDial two indexes from 0, the checker's position and the
 * dial's. lockSequences holds what follows the clock lock's opening, and lockNames collects object
 * names from the panels and the openings.
 */
#include "game/locks/dial_locks.h"

#include <string>

#include "game/core/game_manager.h"

namespace game {

using namespace engine;

// The rows must stay in the order of LockId, because turnDial indexes this table with the
// checker's lock. Whole vectors are compared, so an answer row needs as many values as its array
// has dials, and a value must lie below the array's pictureCount or no turn can reach it.
const std::vector<LockSpec>& lockSpecs() {
  static const std::vector<LockSpec> locks = {
      {"rose lock",
       {RONumbers},
       {{1, 2, 6, 5}},
       "Gotcupcake",
       {show("unlock1"), sound(Unlock), hide("roselock"), mark("Gotroselock")}},
      {"kitchen lock",
       {KINumbers},
       {{7, 4, 17, 14, 6, 14, 5}},
       "Gotsetcord",
       {show("unlock2"), sound(Unlock), hide("kitchenlock"), mark("Gotkitchenlock")}},
      {"tea lock",
       {TeaNumbers},
       {{3, 0, 0, 4, 2}},
       "Gotseeteas",
       {show("unlock3"), sound(Unlock), mark("Gottealock")}},
      {"bag lock",
       {BGNumbers, BGBNumbers, BGCNumbers, BGDNumbers, BGENumbers, BGFNumbers},
       {{0}, {5}, {1}, {4}, {3}, {2}},
       nullptr,
       {show("unlock4"), sound(Unlock), hide("baglock"), mark("Gotbaglock")}},
      {"teeth lock",
       {TANumbers, TBNumbers, TCNumbers},
       {{1}, {0, 0, 2, 0, 0, 2, 1, 1, 0, 0}, {0}},
       "Gotsetmask",
       {show("unlock6"), sound(Unlock), hide("teethlock"), mark("Gotteethlock")}},
      {"clock lock",
       {CNumbers},
       {{0, 6, 1, 3}},
       nullptr,
       {show("unlock8"), hide("clock"), hide("nightwin"), show("sunsetwin"), hide("nightview"),
        hide("clear1"), show("clear2"), show("sunsetview"), show("absorbmask"), show("filled"),
        show("filledmini"), hide("emptymini"), hide("empty"), sound(Unlock), show("PipeAnim"),
        playClip("PipeAnim", "pipeAnim"), startSequence("coroutinePipe"), mark("Gotclocklock")}},
      {"glass lock",
       {GNumbers},
       {{0, 2, 2, 2, 1, 3}},
       nullptr,
       {show("unlock9"), hide("glasslock"), sound(Unlock), mark("Gotglasslock")}},
  };
  return locks;
}

// The kitchen array has two checkers, one stepping up and one down. The other arrays only step up,
// so their dials reach a lower value by wrapping round through 0.
const std::vector<CheckerSpec>& checkerSpecs() {
  static const std::vector<CheckerSpec> checkers = {
      {"RRNumbers", RONumbers, +1, RoseLock, "Pushr"},     {"KKNumbers", KINumbers, +1, KitchenLock, "Pushu"},
      {"KKBNumbers", KINumbers, -1, KitchenLock, "Pushd"}, {"TTNumbers", TeaNumbers, +1, TeaLock, "Pusht"},
      {"BBNumbers", BGNumbers, +1, BagLock, "Pushbg"},     {"BBBNumbers", BGBNumbers, +1, BagLock, "Pushbgb"},
      {"BBCNumbers", BGCNumbers, +1, BagLock, "Pushbgc"},  {"BBDNumbers", BGDNumbers, +1, BagLock, "Pushbgd"},
      {"BBENumbers", BGENumbers, +1, BagLock, "Pushbge"},  {"BBFNumbers", BGFNumbers, +1, BagLock, "Pushbgf"},
      {"TTANumbers", TANumbers, +1, TeethLock, "PushTA"},  {"TTBNumbers", TBNumbers, +1, TeethLock, "PushTB"},
      {"TTCNumbers", TCNumbers, +1, TeethLock, "PushTC"},  {"CCNumbers", CNumbers, +1, ClockLock, "Pushc"},
      {"GGNumbers", GNumbers, +1, GlassLock, "Pushg"},
  };
  return checkers;
}

// Both indexes come from the buttons that dialOperations builds. A checker index outside the table
// throws from at(), while a dial index outside the array is ignored.
void GameManager::turnDial(int checker, int buttonNo) {
  const CheckerSpec& c = checkerSpecs().at(static_cast<size_t>(checker));
  std::vector<int>& values = numbers[c.array];
  if (buttonNo < 0 || static_cast<size_t>(buttonNo) >= values.size()) return;
  const int count = dialArrays()[c.array].pictureCount;
  int& v = values[static_cast<size_t>(buttonNo)];
  v += c.step;
  // Values wrap at both ends. With the kitchen's 26 pictures, 25 stepped up becomes 26 and then 0,
  // and 0 stepped down becomes -1 and then 25.
  if (v > count - 1) v = 0;
  if (v < 0) v = count - 1;
  // The dial shows the picture of its new value.
  const DialPictures& art = dialPictures[c.array];
  // A dial without an object or a picture list too short for the value only skips the drawing; the
  // new value still counts in the test below.
  if (static_cast<size_t>(buttonNo) < art.dials.size() && static_cast<size_t>(v) < art.pictures.size()) {
    const ObjId dial = obj(art.dials[static_cast<size_t>(buttonNo)]);
    if (dial != kNoObj && scene().at(dial).image)
      scene().at(dial).image->picture = art.pictures[static_cast<size_t>(v)];
  }
  const LockSpec& lock = lockSpecs()[c.lock];
  // The turn is kept even while the lock waits for its key. This test runs only on a turn, so an
  // answer set too early takes effect here only when a later turn ends on it.
  if (lock.prerequisite && !store().IsDone(lock.prerequisite)) return;
  // Every array of the lock has to match, not just the one turned. A press on Pushbgb1 changes
  // BGBNumbers alone, yet all six bag arrays are compared.
  for (size_t a = 0; a < lock.arrays.size(); ++a)
    if (numbers[lock.arrays[a]] != lock.answer[a]) return;
  run(lock.opening);
}

std::vector<Operation> dialOperations() {
  std::vector<Operation> ops = {
      // Opening and closing the lock panels; the rooms place the buttons that open them.
      op("Pushroselock", {show("roselockBig")}),        op("Pushroselockclose", {hide("roselockBig")}),
      op("Pushkitchenlock", {show("kitchenlockBig")}),  op("Pushkitchenlockclose", {hide("kitchenlockBig")}),
      op("Pushbox1close", {hide("boxlockBig")}),        op("Pushbaglock", {show("baglockBig")}),
      op("Pushbaglockclose", {hide("baglockBig")}),     op("Pushteethlock", {show("teethlockBig")}),
      op("Pushteethlockclose", {hide("teethlockBig")}), op("Pushclock", {show("clocklockBig")}),
      op("Pushclockclose", {hide("clocklockBig")}),     op("Pushglasslock", {show("glasslockBig")}),
      op("Pushglasslockclose", {hide("glasslockBig")}),
  };
  // One button per dial of each checker's array.
  const std::vector<CheckerSpec>& checkers = checkerSpecs();
  // The checker's position is stored in the button, and names count from 1 while indexes count
  // from 0. KKBNumbers is at position 2, so its last button, Pushd7, calls turnDial with 2 and 6.
  for (size_t c = 0; c < checkers.size(); ++c) {
    const size_t dials = dialArrays()[checkers[c].array].start.size();
    for (size_t k = 0; k < dials; ++k)
      ops.push_back(
          op(checkers[c].buttons + std::to_string(k + 1),
             {call(&GameManager::turnDial, static_cast<int>(c), static_cast<int>(k)), sound(Click)}));
  }
  return ops;
}

// The key must equal the name that the clock lock's opening gives to startSequence. The panel is
// hidden outside the ifStandingIn step, so it closes wherever the player is.
std::unordered_map<std::string, Steps> lockSequences() {
  // After the clock lock opens, the player is back in the window room with
  // the panel closed; one who has walked on in those two seconds stays where
  // they went.
  return {{"coroutinePipe",
           {wait(2), hide("PipeAnim"), ifStandingIn("Roomclock", {show("Roomwindow"), hide("Roomclock")}),
            hide("clocklockBig")}}};
}

// The panels are listed by hand, so a new one has to be added here, while names in the openings
// are picked up from the table. Names can repeat: PipeAnim is both shown and played, so it appears
// twice.
std::vector<std::string> lockNames() {
  std::vector<std::string> names = {"roselockBig",  "kitchenlockBig", "boxlockBig",  "baglockBig",
                                    "teethlockBig", "clocklockBig",   "glasslockBig"};
  // Only step kinds whose name is a scene object are taken; marks, sounds and sequence names are
  // left out. The steps inside lockSequences are not searched, so Roomwindow and Roomclock do not
  // come from here.
  for (const LockSpec& lock : lockSpecs())
    for (const Step& s : lock.opening)
      if (s.kind == StepKind::Show || s.kind == StepKind::Hide || s.kind == StepKind::PlayClip)
        names.push_back(s.name);
  return names;
}

} // namespace game
