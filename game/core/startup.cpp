// The game scene's start-up and its per-frame step.
#include <array>

#include "game/core/game_manager.h"

namespace game {
namespace {

// Read at every start and written to the debug log, one line each.
constexpr std::array<const char*, 90> kStartupReads = {"Gotmenu",
                                                       "Gotgamestart",
                                                       "Gotcupcake",
                                                       "Gotladle",
                                                       "Gotroselock",
                                                       "Gotknife",
                                                       "Gotcounter",
                                                       "Gotbasilset",
                                                       "Gotmozz",
                                                       "Gotbasil",
                                                       "Gotnapkin",
                                                       "Gottomato",
                                                       "Gottomatosliced",
                                                       "Gotmozzsliced",
                                                       "Gotsetbasil",
                                                       "Gotsetmozz",
                                                       "Gotsettomato",
                                                       "Gotbox",
                                                       "Gotcord",
                                                       "Gotsetcord",
                                                       "Gotkitchenlock",
                                                       "Gotdish",
                                                       "Gotsetdish",
                                                       "Gottealock",
                                                       "Gotring",
                                                       "Gotnail1",
                                                       "Gotnail2",
                                                       "Gotnail3",
                                                       "Gotnail4",
                                                       "Gotallnails",
                                                       "Gotweatherkey",
                                                       "Gotweatherdoor",
                                                       "Gotmaze",
                                                       "Gotalfsign",
                                                       "Gotcutter",
                                                       "Gotbaglock",
                                                       "Gotmemo",
                                                       "Gotdecorlock",
                                                       "Goteyemask",
                                                       "Gotsetmask",
                                                       "Gotteethlock",
                                                       "Gotpadoff",
                                                       "Gothandle",
                                                       "Gotraviolicutter",
                                                       "Gotravioli",
                                                       "Gotsetalfredo",
                                                       "Gotravidish",
                                                       "Gotcompdish",
                                                       "Gotsaucedish",
                                                       "Gotsauced",
                                                       "Gotsetbulbcable",
                                                       "Gotbulblock",
                                                       "Gotbookkey",
                                                       "Gotbookopen",
                                                       "Gotgreenmemo",
                                                       "Gotwclock",
                                                       "Gotcloth",
                                                       "Gottip",
                                                       "Gotsafe",
                                                       "Gotcleaner",
                                                       "Gotwetcloth",
                                                       "Gotmirror",
                                                       "Gotonion",
                                                       "Gotglasslock",
                                                       "Gotglass",
                                                       "Gotclocklock",
                                                       "Gotminced",
                                                       "Gotsetonion",
                                                       "Gottears",
                                                       "Gottearsglass",
                                                       "Gotsodad",
                                                       "Gotsettearsglass",
                                                       "Gotsunsetliq",
                                                       "Gotsunsetwithyou",
                                                       "Gottearssunset",
                                                       "Gotsodatears",
                                                       "Gotsettearssunsetglass",
                                                       "Gotsettears",
                                                       "Gotsetsodatears",
                                                       "Gotsodaglass",
                                                       "Gotsetglass1",
                                                       "Gotsodasunset",
                                                       "Gotsetsodaglass",
                                                       "Gotsunsetglass",
                                                       "Gotsetglass2",
                                                       "Gotsetsunsetglass",
                                                       "Gotbirdmemo2",
                                                       "Gotstair",
                                                       "Gotphone",
                                                       "Gotseeteas"};

} // namespace

// Brings the scene to a known state from two sources. Placement flags, dial values and step flags
// are reset on each start, while whatever must survive comes from the progress keys. dialArrays()
// must have an entry for each index of numbers, as the loop indexes it unchecked. Marking
// Gotgamestart is what later lets the title continue the game, and makes its new game delete the
// save first. The openPanel state follows the same key as OpenBtn::start. playChannel and flipMute
// use the element indexes bound in the last step, so they need this method to have run.
void GameManager::start() {
  // The store holds only a reference to the world, so this local is a handle and not a snapshot:
  // marks made through it go straight to the world, and letting it go at the end of the method
  // loses nothing.
  ProgressStore progress = store();
  // 1. Placement flags.
  cuptinoset = pillowset2 = pillowset3 = roll1set = roll3set = shadeset = false;
  // 2. Dial values (the dial pictures keep their authored look).
  for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = dialArrays()[i].start;
  // 3. The game scene has been entered.
  progress.MarkDone("Gotgamestart");
  // 4. The stored keys, for the debug log only.
  for (const char* key : kStartupReads) log(progress.ReadValue(key, false) ? "True" : "False");
  // 5. Sequence step flags.
  step.fill(false);
  // None of these flags is a progress key, so a sequence left half done starts again from its
  // first step when the scene is entered anew. fill covers the whole container, so changing its
  // size needs no change here.
  fstep.fill(false);
  ds.fill(false);
  bs.fill(false);
  wcs.fill(false);
  ss.fill(false);
  // A single flag and not a container, so it is assigned; it is reset together with the step flags
  // above.
  wciszero = false;
  // 6. The opening story plays until it has been seen to its end.
  setShown("openPanel", !progress.IsDone("Gotopening"));
  // 7. The bird memo from the ending comes into the inventory.
  if (progress.IsDone("Gotbirdmemo")) {
    // The memo is taken in the ending scene, where Pushgetbirdmemo marks Gotbirdmemo. The object
    // shown there belongs to that scene, so the key is what carries the find over, and the item
    // has to be shown again on each start here.
    showObject("birdmemo_item");
    // telephoneStep accepts the number only once this second key is marked, so knowing 1874103
    // before the ending places no call: the digits just stay on the display. The debug log in step
    // 4 has already been written by now, so on the first start after the ending it still shows the
    // value from before this mark.
    progress.MarkDone("Gotbirdmemo2");
  }
  // 8. Sound channels.
  bindChannels();
}

// The telephone is polled, not driven by its buttons: AddDigit only appends, and this step copies
// the text to the display, compares it and then limits its length. With 1874103 typed and
// Gotbirdmemo2 marked, the text is replaced by "calling", so the next frame no longer matches and
// the call is placed once. "calling" has seven characters, which is not above the limit, so it
// stays until another digit makes eight and the text is cleared. Comparing before clearing matters
// only in that order of length: seven can match, eight cannot.
void GameManager::frame() { telephoneStep(); }

} // namespace game
