// The second wall room behind the hall's second wall: the third order, the
// cord laid as the bulb's cable, the four switches whose order the bulb's
// beaded cord shows, the book key, the book with the green memo; and on the
// counter side the washroom door, whose lock turns by the memo's sixteen
// turns and whose knob then opens the way into the washroom.
#include <array>

#include "game/areas/areas.h"
#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {

using namespace engine;

namespace {

// Each switch's clip on the bulb and the steps of the order it enters:
// switches 3 2 4 3 1 2 (green blue orange green purple blue).
struct Switch {
  const char* clip;
  std::array<int, 2> steps; // 0: no further step
};
constexpr std::array<Switch, 4> kSwitches = {{
    {"plAnim", {5, 0}},
    {"bluAnim", {2, 6}},
    {"grnAnim", {1, 4}},
    {"oraAnim", {3, 0}},
}};

// The washroom lock's sixteen turns: 3 right, 7 left, 2 right, 4 left.
constexpr std::array<bool, 16> kTurnsRight = {true,  true,  true, false, false, false, false, false,
                                              false, false, true, true,  false, false, false, false};
constexpr float kEighth = 45; // degrees a press turns the dial; right is clockwise (negative)

// Step `step` (1-based) of a sequence may be entered: every step before it is
// entered and it is not.
template <size_t N> bool nextIs(const std::array<bool, N>& flags, int step) {
  const auto s = static_cast<size_t>(step);
  for (size_t i = 0; i + 1 < s; ++i)
    if (!flags[i]) return false;
  return !flags[s - 1];
}

std::string stepLine(int step) { return "step" + std::to_string(step) + " true"; }

const Steps& cableLaid() {
  static const Steps rows = {show("cablemic"), show("cablebulb"), show("cablebulb2"),     hide("cord_item"),
                             hide("setcable"), sound(Soft),       mark("Gotsetbulbcable")};
  return rows;
}

// The last switch: the book key comes out a second later.
const Steps& switchesDone() {
  static const Steps rows = {startSequence("coroutineBulb"), logLine("step6 true"), mark("Gotbulblock")};
  return rows;
}

const Steps& bookUnlocked() {
  static const Steps rows = {show("book2"), hide("bookkey_item"), hide("book1"), sound(Unlock),
                             mark("Gotbookopen")};
  return rows;
}

// The sixteenth turn: the memo is used up and the lock comes off the door.
const Steps& washroomLockOpens() {
  static const Steps rows = {hide("greenmemo_item"), show("unlock7"), hide("wclock"), mark("Gotwclock"),
                             logLine("step16 true")};
  return rows;
}

const Steps& washroomDoorOpens() {
  static const Steps rows = {show("wcdoor2"), show("towc"), hide("wcknob"), hide("wcdoor1"), sound(Door)};
  return rows;
}

} // namespace

// Pushsw1..Pushsw4 have played Click; `sw` is 1..4. Nothing counts before
// the cable is laid.
void GameManager::switchStep(int sw) {
  if (!store().IsDone("Gotsetbulbcable")) return;
  const Switch& s = kSwitches.at(static_cast<size_t>(sw - 1));
  run({playClip("lightAnim", s.clip)});
  bool entered = false;
  for (int step : s.steps) {
    if (step == 0 || !nextIs(bs, step)) continue;
    bs[static_cast<size_t>(step - 1)] = true;
    if (step == 6)
      run(switchesDone());
    else
      log(stepLine(step));
    entered = true;
    break;
  }
  if (!entered) {
    bs.fill(false);
    if (sw == 3) {
      // Switch 3 begins the order, so a wrong 3 is a new first step.
      bs[0] = true;
      log("step1 true other false");
    } else {
      if (sw == 2) playChannel(Click);
      log("all false");
    }
  }
  // Once the book key is out, switch 3 always lights twice and clears: the
  // order cannot be entered again.
  if (sw == 3 && store().IsDone("Gotbulblock")) {
    run({playClip("lightAnim", s.clip)});
    bs.fill(false);
    log("all false");
  }
}

void GameManager::resetSwitches() {
  bs.fill(false);
  log("all false");
}

void GameManager::turnMaru(float degrees) {
  if (const ObjId id = obj("maru"); id != kNoObj) scene().at(id).angle += degrees;
}

// One press of the washroom lock's right or left button: the dial always
// turns; the press counts when it is the next of the sixteen turns.
void GameManager::washroomTurn(bool right) {
  size_t done = 0;
  while (done < wcs.size() && wcs[done]) ++done;
  const int step = static_cast<int>(done) + 1;
  const bool counts = store().IsDone("Gotgreenmemo") && done < wcs.size() && kTurnsRight[done] == right &&
                      (step == 1 ? !wciszero : wciszero && nextIs(wcs, step));
  if (!counts) {
    wcs.fill(false);
    wciszero = true;
    turnMaru(right ? -kEighth : kEighth);
    playChannel(Click);
    log("all false");
    return;
  }
  turnMaru(right ? -kEighth : kEighth);
  wciszero = true;
  wcs[done] = true;
  if (step == 16) {
    playChannel(Unlock);
    run(washroomLockOpens());
  } else {
    playChannel(Click);
    log(stepLine(step));
  }
}

void GameManager::Pushtoright() { washroomTurn(true); }
void GameManager::Pushtoleft() { washroomTurn(false); }

// The dial upright on the screen, whatever its panel's turn.
void GameManager::Pushwcreset() {
  if (const ObjId id = obj("maru"); id != kNoObj) {
    Object& maru = scene().at(id);
    maru.angle = maru.parent == kNoObj ? 0 : -scene().world(maru.parent).angle;
  }
  playChannel(Click);
  wcs.fill(false);
  wciszero = false;
  log("all reset");
}

void GameManager::Pushwcknob() {
  if (store().IsDone("Gotwclock"))
    run(washroomDoorOpens());
  else
    playChannel(Locked);
}

std::vector<Operation> wallroom2Moves() {
  return {
      op("Pushtowallroom2", {show("Roomwall2"), hide("Room2")}),
      op("Pushtosafe", {show("Roomsafe"), hide("Roomwall2")}),
      op("Pushtofloor", {show("Roomfloor"), hide("Roomwall2")}),
      op("Pushtotears", {show("Roomtears"), hide("Roomwall2")}),
      // Also the way back from the cord.
      op("Pushtobulb", {show("Roombulb"), hide("Roomwall2"), hide("Roombulbcord")}),
      op("Pushtobulbcord", {show("Roombulbcord"), hide("Roombulb")}),
      op("Pushtophone", {show("Roomphone"), hide("Roomwall2")}),
      // The back button of the close views; the cord's way back is the bulb.
      op("PushBacktowall2", {show("Roomwall2"), hide("Roombulb"), hide("Roomphone"), hide("Roomtears"),
                             hide("Roomfloor"), hide("Roomsafe")}),
      op("Pushtowc", {show("Roomwc"), hide("Roomwcdoor")}),
  };
}

std::vector<Operation> wallroom2Operations() {
  return {
      op("Pushorder3", {show("order3Big"), sound(Paper)}),
      op("Pushorder3close", {hide("order3Big")}),
      op("Pushsetcable", {ifSelected("cord", cableLaid())}),
      op("Pushsw1", {sound(Click), call(&GameManager::switchStep, 1)}),
      op("Pushsw2", {sound(Click), call(&GameManager::switchStep, 2)}),
      op("Pushsw3", {sound(Click), call(&GameManager::switchStep, 3)}),
      op("Pushsw4", {sound(Click), call(&GameManager::switchStep, 4)}),
      op("Pushreset", {sound(Click), call(&GameManager::resetSwitches)}),
      op("Pushgetbookkey",
         {show("bookkey_item"), show("bookkeyBig"), hide("getbookkey"), sound(Item), mark("Gotbookkey")}),
      op("Pushbook", {show("bookBig"), sound(Soft)}),
      op("Pushbookclose", {hide("bookBig"), sound(Soft)}),
      op("Pushbook1", {ifSelected("bookkey", bookUnlocked())}),
      // The next page; the memo shows once the page has turned.
      op("Pushbook2", {show("book3"), hide("book2"), sound(Soft), show("getgreenmemo")}),
      op("Pushgetgreenmemo", {show("greenmemo_item"), show("greenmemoBig"), hide("getgreenmemo"), sound(Item),
                              mark("Gotgreenmemo")}),
      op("Pushwclock", {show("wclockBig")}),
      op("Pushwclockclose", {hide("wclockBig")}),
      op("Pushtoright", &GameManager::Pushtoright),
      op("Pushtoleft", &GameManager::Pushtoleft),
      op("Pushwcreset", &GameManager::Pushwcreset),
      op("Pushwcknob", &GameManager::Pushwcknob),
  };
}

std::unordered_map<std::string, Steps> wallroom2Sequences() {
  return {{"coroutineBulb", {wait(1), show("keyboxopen"), show("getbookkey"), sound(Unlock)}}};
}

std::vector<std::string> wallroom2Names() {
  std::vector<std::string> names =
      namesIn({&cableLaid(), &bookUnlocked(), &washroomLockOpens(), &washroomDoorOpens()});
  for (const char* n : {"lightAnim", "maru", "cordtoggle", "bookkeytoggle"}) names.push_back(n);
  return names;
}

} // namespace game
