// The boutique at the end of the weather maze: the mannequin in the tee with
// the bag at its feet (the bag's dial lock, the memo inside), the vanity with
// four cosmetics bottles and the ring box that holds the cutter, the decor
// box with its four-button lock that gives the eye mask, the mannequin's face
// that smiles once the mask is on it, and the fitting room's curtain that
// leads to the night side once its padlock is off.
#include <array>

#include "game/areas/areas.h"
#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {

using namespace engine;

namespace {

// The decor lock's order, as the memo draws it: star, leaf, crescent, star,
// heart, crescent, leaf (buttons DD1 to DD4 are star, crescent, heart, leaf).
constexpr std::array<int, 7> kDecorOrder = {1, 4, 2, 1, 3, 2, 4};

// How many steps of the order are done: the leading true flags.
size_t decorProgress(const std::array<bool, 7>& ds) {
  size_t p = 0;
  while (p < ds.size() && ds[p]) ++p;
  return p;
}

// The seventh step: the lock opens and the memo is used up.
const Steps& decorOpens() {
  static const Steps rows = {show("unlock5"), hide("decorlock"),    show("opendecor"),    hide("memo_item"),
                             sound(Unlock),   mark("Gotdecorlock"), logLine("step7 true")};
  return rows;
}

// The bag's lid opens once the bag lock is open; the memo lies inside until taken.
const Steps& bagOpensWithMemo() {
  static const Steps rows = {hide("baglid1"), show("baglid2"), show("getmemo")};
  return rows;
}
const Steps& bagOpensEmpty() {
  static const Steps rows = {hide("baglid1"), show("baglid2"), hide("getmemo")};
  return rows;
}

// With the padlock off, the curtain is drawn aside where it hangs.
const Steps& curtainOpens() {
  static const Steps rows = {hide("tocurtain"), hide("curt1"), show("curtopen"), show("tonight"),
                             sound(Cloth)};
  return rows;
}
// Until then a tap looks at the padlock on the curtain, close.
const Steps& toCurtainCloseUp() {
  static const Steps rows = {show("Roomcurtain"), hide("Roombqin")};
  return rows;
}

} // namespace

// PushDD1..PushDD4 pass 1..4; the button's Click follows.
void GameManager::decorStep(int button) {
  const size_t p = decorProgress(ds);
  if (store().IsDone("Gotmemo") && p < kDecorOrder.size() && kDecorOrder[p] == button) {
    ds[p] = true;
    if (p + 1 == kDecorOrder.size())
      run(decorOpens());
    else
      log("step" + std::to_string(p + 1) + " true");
  } else if (button == 1) {
    // The star begins the order, so a star out of turn begins a new try.
    ds.fill(false);
    ds[0] = true;
    log("step1 true other false");
  } else {
    ds.fill(false);
    log("all false");
  }
}

void GameManager::Pushbaglid1() {
  run({sound(Soft)});
  const ProgressStore progress = store();
  if (!progress.IsDone("Gotbaglock")) return;
  run(bagOpensWithMemo());
  if (progress.IsDone("Gotmemo")) run(bagOpensEmpty());
}

void GameManager::Pushtocurtain() {
  if (store().IsDone("Gotpadoff"))
    run(curtainOpens());
  else
    run(toCurtainCloseUp());
}

std::vector<Operation> boutiqueMoves() {
  return {
      op("Pushtocurtain", &GameManager::Pushtocurtain),
      // Back at the tee the bag's lid is closed again.
      op("Pushtotee", {show("Roomtee"), show("baglid1"), hide("Roombqin"), hide("Roomteeup"), hide("Roombag"),
                       hide("baglid2")}),
      op("Pushtobottle", {show("Roombottle"), hide("Roombqin"), hide("Roomringbox"), hide("Roombottleup")}),
      op("Pushtodecor", {show("Roomdecor"), hide("Roombqin")}),
      op("PushBacktobqin",
         {show("Roombqin"), hide("Roomcurtain"), hide("Roomdecor"), hide("Roomtee"), hide("Roombottle")}),
      op("Pushtoteeup", {show("Roomteeup"), hide("Roomtee")}),
      op("Pushtobag", {show("Roombag"), hide("Roomtee")}),
      op("Pushtobottleup", {show("Roombottleup"), hide("Roombottle")}),
      op("Pushtoringbox", {show("Roomringbox"), hide("Roombottle")}),
  };
}

std::vector<Operation> boutiqueOperations() {
  return {
      // The cosmetics, one close-up each.
      op("Pushhair", {show("hair2"), sound(Soft)}),
      op("Pushhair2", {hide("hair2")}),
      op("Pushbody", {show("body2"), sound(Soft)}),
      op("Pushbody2", {hide("body2")}),
      op("Pushtoner", {show("toner2"), sound(Soft)}),
      op("Pushtoner2", {hide("toner2")}),
      op("Pushperfume", {show("perfume2"), sound(Soft)}),
      op("Pushperfume2", {hide("perfume2")}),
      op("Pushseelip", {show("lipup")}),
      op("Pushlipup", {hide("lipup")}),
      op("Pusheyemask1", {show("eyemask2"), hide("eyemask1"), sound(Soft)}),
      op("Pusheyemask2", {show("eyemask1"), hide("eyemask2"), sound(Soft)}),

      // The ring box and the cutter.
      op("Pushringlid1", {show("ringlid2"), hide("ringlid1"), sound(Soft)}),
      op("Pushringlid2", {show("ringlid1"), hide("ringlid2"), sound(Soft)}),
      op("Pushgetcutter",
         {show("cutter_item"), show("cutterBig"), hide("getcutter"), mark("Gotcutter"), sound(Item)}),

      // The decor box: its lock's four buttons are star, crescent, heart, leaf.
      op("Pushdecorlock", {show("decorlockBig")}),
      op("Pushdecorlockclose", {hide("decorlockBig")}),
      op("PushDD1", {call(&GameManager::decorStep, 1), sound(Click)}),
      op("PushDD2", {call(&GameManager::decorStep, 2), sound(Click)}),
      op("PushDD3", {call(&GameManager::decorStep, 3), sound(Click)}),
      op("PushDD4", {call(&GameManager::decorStep, 4), sound(Click)}),
      op("Pushopendecor", {hide("opendecor"), playClip("decormask", "decorAnim"), sound(Slide)}),
      op("Pushgeteyemask", {hide("geteyemask"), hide("geteyemaskbtn"), show("eyemask_item"),
                            show("eyemaskBig"), sound(Item), mark("Goteyemask")}),

      // The bag.
      op("Pushbaglock", {show("baglockBig")}),
      op("Pushbaglockclose", {hide("baglockBig")}),
      op("Pushbaglid1", &GameManager::Pushbaglid1),
      op("Pushgetmemo", {show("memo_item"), show("memoBig"), hide("getmemo"), mark("Gotmemo"), sound(Item)}),

      // The mask on the mannequin's eyes: the face smiles.
      op("Pushseteyemask",
         {ifSelected("eyemask", {hide("eyemask_item"), hide("seteyemask"),
                                 playClip("wrinkleAnim", "wrinkleAnim"), sound(Soft), mark("Gotsetmask")})}),
  };
}

std::vector<std::string> boutiqueNames() {
  std::vector<std::string> names =
      namesIn({&decorOpens(), &bagOpensWithMemo(), &bagOpensEmpty(), &curtainOpens(), &toCurtainCloseUp()});
  names.push_back("eyemasktoggle");
  names.push_back("eyemask_item");
  return names;
}

} // namespace game
