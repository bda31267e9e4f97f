// The boutique's night side: the padlock that closes the fitting room's
// curtain (its teeth lock answers once the face wears the eye mask), and
// behind the curtain a chain of views: the night room with its window, the
// moon through it, the flag planted there and the ground where the dough
// lies. The handle found by the flag and the cutter from the ring box make
// the ravioli cutter, which cuts a ravioli out of the dough.
//
// Two taps start a clip that the player watches: while it plays, the view's
// back button is hidden, and a timed sequence shows it again.
#include "game/areas/areas.h"
#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {

using namespace engine;

namespace {

// The padlock drops off the curtain; the curtain view's back button waits
// for the drop to end.
const Steps& padlockOff() {
  static const Steps rows = {hide("pad1"),
                             show("paddrop"),
                             hide("lockpad"),
                             show("padmask"),
                             playClip("padmask", "padAnim"),
                             startSequence("coroutineBack"),
                             hide("curtback"),
                             sound(Acc),
                             mark("Gotpadoff")};
  return rows;
}

// Handle and cutter become the ravioli cutter, whichever close-up the join is
// made in: `tappedIn` is the close-up that closes.
Steps joined(const char* tappedIn) {
  return {hide("cutter_item"),      hide("handle_item"), show("raviolicutter_item"), hide(tappedIn),
          show("raviolicutterBig"), sound(Item),         mark("Gotraviolicutter")};
}

} // namespace

void GameManager::Pushpad1() {
  if (store().IsDone("Gotteethlock")) run(padlockOff());
}

std::vector<Operation> nightSideMoves() {
  return {
      // Through the open curtain; the curtain closes behind the player.
      op("Pushtonight", {show("Roomnight"), hide("Roombqin"), hide("Roommoon"), hide("tonight"),
                         show("tocurtain"), show("curt1"), hide("curtopen")}),
      // Either way out of the night room shuts its window.
      op("PushBacktobqin2",
         {show("Roombqin"), hide("Roomnight"), show("nightwin1"), hide("nightwin2"), hide("tomoon")}),
      op("Pushtomoon", {show("Roommoon"), hide("Roomnight"), hide("Roomflag"), show("nightwin1"),
                        hide("nightwin2"), hide("tomoon")}),
      op("Pushtoflag", {show("Roomflag"), hide("Roommoon"), hide("Roomground")}),
      op("Pushtoground", {show("Roomground"), hide("Roomflag")}),
  };
}

std::vector<Operation> nightSideOperations() {
  return {
      op("Pushpad1", &GameManager::Pushpad1),
      op("Pushnightwin1", {hide("nightwin1"), show("nightwin2"), show("tomoon"), sound(Soft)}),
      op("Pushgethandle",
         {show("handle_item"), show("handleBig"), hide("gethandle"), mark("Gothandle"), sound(Item)}),
      op("Pushhandle1", {ifSelected("cutter", joined("handleBig"))}),
      op("Pushcutter1", {ifSelected("handle", joined("cutterBig"))}),
      // The ravioli cutter is used up by the cut; the clip rolls it round the
      // ravioli and leaves the cut ravioli to be taken.
      op("Pushcutravi",
         {ifSelected("raviolicutter", {hide("raviolicutter_item"), hide("raviback"), hide("cutravi"),
                                       playClip("ravimask", "raviAnim"), mark("Gotcutravi"),
                                       startSequence("coroutineRaviback")})}),
      op("Pushgetravi",
         {hide("getravi"), show("ravioli_item"), show("ravioliBig"), hide("ravi"), hide("hori"), hide("ver"),
          show("cutout"), show("cutoutmini"), show("cutoutmic"), sound(Item), mark("Gotravioli")}),
  };
}

std::unordered_map<std::string, Steps> nightSideSequences() {
  return {
      {"coroutineBack", {wait(2), show("curtback")}},
      {"coroutineRaviback", {wait(6), show("raviback")}},
  };
}

std::vector<std::string> nightSideNames() {
  std::vector<std::string> names = namesIn({&padlockOff()});
  for (const char* toggle : {"cuttertoggle", "handletoggle", "raviolicuttertoggle"}) names.push_back(toggle);
  return names;
}

} // namespace game
