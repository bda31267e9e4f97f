// The tables wall and the counter wall: the three table views, the yellow
// wall's poster, the counter with its fruit buttons, punch bowl and cake
// cabinet, the pound cake that opens onto the lake, the lake's mozzarella
// and basil set, and the menu booklet.
#include <array>

#include "game/areas/areas.h"
#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {

using namespace engine;

namespace {

// Flags from..to (1-based, both included) are all true.
bool allSet(const std::array<bool, 8>& step, int from, int to) {
  for (int i = from; i <= to; ++i)
    if (!step[static_cast<size_t>(i - 1)]) return false;
  return true;
}

// The sequence restarts at its first press: only step1 stays true.
void restart(std::array<bool, 8>& step) {
  step.fill(false);
  step[0] = true;
}

// The eighth right press opens the cake cabinet under the counter.
const Steps& counterOpens() {
  static const Steps rows = {playClip("poundAnim", "poundAnim"), hide("minicounter1"), show("minicounter2"),
                             mark("Gotcounter")};
  return rows;
}

// The knife cuts the pound cake open; the knife stays.
const Steps& cakeCut() {
  static const Steps rows = {show("poundcake2"), show("poundcutmini"), hide("poundcake1"), sound(Soft)};
  return rows;
}

// The ladle scoops the moon out of the lake and is used up; the clip ends
// with the mozzarella lying ready to take (getmozz2).
const Steps& moonScooped() {
  static const Steps rows = {hide("getmozz"), hide("ladle_item"), hide("lakemoon1"),
                             playClip("mozzAnim", "mozzAnim")};
  return rows;
}

} // namespace

// The fruit sequence: orange, lemon, grape, orange, pink, grape, orange, pink.
// step N is true once the Nth press of the answer has been made; each rule
// that sets a flag writes its debug line.
void GameManager::orangeStep() {
  if (!step[0]) {
    restart(step);
    log("step1 true");
  }
  if (store().IsDone("Gotcounter")) {
    step.fill(false);
    log("got counter all false");
  } else if (allSet(step, 1, 3) && !step[3]) {
    step[3] = true;
    log("step4 true");
  } else if (allSet(step, 1, 6) && !step[6]) {
    step[6] = true;
    log("step7 true");
  } else {
    // Orange is the answer's first press, so a wrong orange starts again.
    restart(step);
    log("step1 true all false");
  }
}

void GameManager::lemonStep() {
  if (step[0] && !step[1]) {
    step[1] = true;
    log("step2 true");
  } else {
    step.fill(false);
    log("all false");
  }
}

void GameManager::grapeStep() {
  if (allSet(step, 1, 2) && !step[2]) {
    step[2] = true;
    log("step3 true");
  } else if (allSet(step, 1, 5) && !step[5]) {
    step[5] = true;
    log("step6 true");
  } else {
    step.fill(false);
    log("all false");
  }
}

void GameManager::pinkStep() {
  if (allSet(step, 1, 4) && !step[4]) {
    step[4] = true;
    log("step5 true");
  } else if (allSet(step, 1, 7) && !step[7]) {
    step[7] = true;
    log("step8 true YAY!!");
    run(counterOpens());
  } else {
    step.fill(false);
    log("all false");
  }
}

// The walks: every operation that shows a view and hides its neighbours.
std::vector<Operation> tablesCounterMoves() {
  return {
      // The tables wall and its three tables.
      op("Pushtotable1", {show("Roomtable1"), hide("Room2")}),
      op("Pushtotable2", {show("Roomtable2"), hide("Room2")}),
      op("Pushtotable3", {show("Roomtable3"), hide("Room2")}),
      op("PushBacktoroom2", {show("Room2"), hide("Roomtable1"), hide("Roomtable2"), hide("Roomtable3"),
                             hide("Roomwall1"), hide("Roomwall2")}),
      // The counter wall. Counter, pound cake, lake and upper lake form a
      // chain: each move hides both neighbours, so it serves both ways.
      op("Pushtocounter", {show("Roomcounter"), hide("Room3"), hide("Roompound")}),
      op("Pushtoyellow", {show("Roomyellow"), hide("Room3")}),
      op("Pushtokitchendoor", {show("Roomkitchendoor"), hide("Room3"), hide("Roomkitchen")}),
      op("Pushtowcdoor", {show("Roomwcdoor"), hide("Room3"), hide("Roomwc")}),
      op("PushBacktoroom3", {show("Room3"), hide("Roomyellow"), hide("Roomcounter"), hide("Roomkitchendoor"),
                             hide("Roomwcdoor")}),
      op("Pushtopound", {show("Roompound"), hide("Roomcounter"), hide("Roomlake")}),
      op("Pushpoundcake2", {show("Roomlake"), hide("Roompound"), hide("Roomlakeup")}),
      op("Pushtolakeup", {show("Roomlakeup"), hide("Roomlake")}),
  };
}

std::vector<Operation> tablesCounterOperations() {
  return {
      op("Pushorder1", {show("order1Big"), sound(Paper)}),
      op("Pushorder1close", {hide("order1Big")}),
      op("Pushpunch1", {show("punch2"), show("minipunch2"), show("ladleBig"), show("ladle_item"),
                        hide("punch1"), hide("minipunch1"), sound(Item), mark("Gotladle")}),

      // The booklet: one page at a time.
      op("PushGB1", {show("GB2"), hide("GB1"), sound(Paper)}),
      op("Pushtogb1", {show("GB1"), hide("GB2"), sound(Paper)}),
      op("Pushtogb2", {show("GB2"), hide("GB1"), hide("GB3"), sound(Paper)}),
      op("Pushtogb3", {show("GB3"), hide("GB2"), hide("GB4"), sound(Paper)}),
      op("Pushtogb4", {show("GB4"), hide("GB3"), hide("GB5"), sound(Paper)}),
      op("Pushtogb5", {show("GB5"), hide("GB4"), hide("GB6"), sound(Paper)}),
      op("Pushtogb6", {show("GB6"), hide("GB5"), sound(Paper)}),
      op("PushGB6", {show("GB5"), hide("GB6"), sound(Paper)}),

      // The fruit buttons: every press bounces its fruit, then its rule runs.
      op("PushOrangef", {sound(Soft), playClip("orangeAnim", "orangeAnim"), call(&GameManager::orangeStep)}),
      op("PushLemon", {sound(Soft), playClip("lemonAnim", "lemonAnim"), call(&GameManager::lemonStep)}),
      op("PushGrape", {sound(Soft), playClip("grapeAnim", "grapeAnim"), call(&GameManager::grapeStep)}),
      op("PushPinkf", {sound(Soft), playClip("pinkAnim", "pinkAnim"), call(&GameManager::pinkStep)}),

      op("Pushpoundcake1", {ifSelected("knife", cakeCut())}),
      op("Pushgetbasil",
         {show("basilsetBig"), show("basilset_item"), hide("getbasil"), sound(Item), mark("Gotbasilset")}),
      // Unpacked on its close-up, the basil set gives the basil and a napkin.
      op("Pushbasilset", {show("basil_item"), show("napkin_item"), show("napkinBig"), hide("basilsetBig"),
                          hide("basilset_item"), sound(Item), mark("Gotbasil"), mark("Gotnapkin")}),
      op("Pushgetmozz", {ifSelected("ladle", moonScooped())}),
      op("Pushgetmozz2", {show("mozzBig"), show("mozz_item"), hide("getmozz2"), hide("mozzAnim"), sound(Item),
                          mark("Gotmozz")}),
  };
}

std::vector<std::string> tablesCounterNames() {
  std::vector<std::string> names = namesIn({&counterOpens(), &cakeCut(), &moonScooped()});
  for (const char* n : {"knifetoggle", "knife_item", "ladletoggle"}) names.push_back(n);
  return names;
}

} // namespace game
