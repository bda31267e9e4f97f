// The shelves wall: the bookshelf with the caprese recipe, the tea shelf, the
// face art that gives the tomato, and the left shelf's box under the rose
// lock, which holds the knife; slicing on the close-ups; and the serving of
// the three café tables, each of which opens a wall of the hall.
#include <array>

#include "game/areas/areas.h"
#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {

using namespace engine;

namespace {

// The face-art order: F3 F2 F1 F4 F2 F3 F2 F1 F4 (mouth, nose, eyes, ears, ...).
constexpr std::array<int, 9> kFaceOrder = {3, 2, 1, 4, 2, 3, 2, 1, 4};

// How many steps of the order are done: the leading true flags.
size_t faceProgress(const std::array<bool, 9>& fstep) {
  size_t p = 0;
  while (p < fstep.size() && fstep[p]) ++p;
  return p;
}

// The ninth step completes the face: the buttons and the napkin go, and the
// last clip brings out the cheek, which is the tomato.
const Steps& faceComplete() {
  static const Steps rows = {hide("facebtns"), hide("napkin_item"), show("faceartmini1"),
                             playClip("faceart", "faceAnim3")};
  return rows;
}

const Steps& boxOpens() {
  static const Steps rows = {show("getknife"), show("getknifebtn"), hide("boxlid"), sound(Soft)};
  return rows;
}

const Steps& tomatoSliced() {
  static const Steps rows = {show("slicedtomato_item"), show("slicedtomatoBig"), hide("tomatoBig"),
                             hide("tomato_item"),       mark("Gottomatosliced"), sound(Drop)};
  return rows;
}

const Steps& mozzSliced() {
  static const Steps rows = {show("slicedmozz_item"), show("slicedmozzBig"), hide("mozzBig"),
                             hide("mozz_item"),       mark("Gotmozzsliced"), sound(Drop)};
  return rows;
}

// Table 1 takes the caprese one ingredient a press.
const Steps& tomatoSet() {
  static const Steps rows = {hide("slicedtomato_item"), show("tomatodish"), show("mictomato"),
                             mark("Gotsettomato"), sound(Soft)};
  return rows;
}

const Steps& mozzSet() {
  static const Steps rows = {hide("slicedmozz_item"), show("mozzdish"), show("micmozz"), mark("Gotsetmozz"),
                             sound(Soft)};
  return rows;
}

const Steps& basilSet() {
  static const Steps rows = {hide("basil_item"), show("basildish"), show("micbasil"), sound(Soft),
                             mark("Gotsetbasil")};
  return rows;
}

const Steps& capreseServed() {
  static const Steps rows = {logLine("all set!!"), hide("setfood"), show("Table1Anim"),
                             playClip("Table1Anim", "table1Anim"), startSequence("coroutineTable1")};
  return rows;
}

const Steps& raviolisServed() {
  static const Steps rows = {show("micravi"),
                             show("alfredoravioli"),
                             hide("compdish_item"),
                             hide("setfood2"),
                             sound(Soft),
                             show("Table1Anim"),
                             playClip("Table1Anim", "wall2Anim"),
                             startSequence("coroutineTable2")};
  return rows;
}

const Steps& drinkServed() {
  static const Steps rows = {show("micdrink"),
                             show("thesunsetwithyou"),
                             hide("sunsetwithyou_item"),
                             hide("setfood3"),
                             sound(Soft),
                             show("Table1Anim"),
                             playClip("Table1Anim", "wall3Anim"),
                             startSequence("coroutineTable3")};
  return rows;
}

} // namespace

// PushF1..PushF4 have played their clip and Click; `button` is 1..4.
void GameManager::faceStep(int button) {
  if (!store().IsDone("Gotnapkin")) {
    // Before the napkin is found the face does not count; F3 changes nothing.
    if (button != 3) {
      fstep.fill(false);
      log("all false");
    }
    return;
  }
  const size_t p = faceProgress(fstep);
  if (p < kFaceOrder.size() && kFaceOrder[p] == button) {
    fstep[p] = true;
    if (p == 0)
      for (size_t i = 1; i <= 7; ++i) fstep[i] = false;
    log("step" + std::to_string(p + 1) + " true");
    if (p + 1 == kFaceOrder.size()) run(faceComplete());
  } else if (button == 3) {
    // F3 is the order's first press, so a wrong F3 begins a new try.
    fstep.fill(false);
    fstep[0] = true;
    log("step1 true all false");
  } else {
    fstep.fill(false);
    log("all false");
  }
}

void GameManager::Pushboxlid() {
  if (store().IsDone("Gotroselock")) run(boxOpens());
}

void GameManager::Pushsetfood() {
  if (selected("slicedtomato"))
    run(tomatoSet());
  else if (selected("slicedmozz"))
    run(mozzSet());
  else if (selected("basil"))
    run(basilSet());
  // Tested on every press, even one that placed nothing.
  const ProgressStore progress = store();
  if (progress.IsDone("Gotsettomato") && progress.IsDone("Gotsetmozz") && progress.IsDone("Gotsetbasil"))
    run(capreseServed());
}

// The walks: every operation that shows a view and hides its neighbours.
std::vector<Operation> shelvesMoves() {
  return {
      op("Pushtobookshelf", {show("Roombookshelf"), hide("Room4")}),
      op("Pushtoteashelf", {show("Roomteashelf"), hide("Room4")}),
      op("Pushtofaceart", {show("Roomfaceart"), hide("Room4")}),
      op("Pushtoleftshelf", {show("Roomleftshelf"), hide("Room4")}),
      op("PushBacktoroom4", {show("Room4"), hide("Roombookshelf"), hide("Roomteashelf"),
                             hide("Roomleftshelf"), hide("Roomfaceart")}),
  };
}

std::vector<Operation> shelvesOperations() {
  return {
      op("Pushcapreserecipe", {show("capreserecipeBig"), sound(Paper)}),
      op("Pushcapreserecipeclose", {hide("capreserecipeBig")}),
      op("Pushpeachpack", {show("peachpackBig"), sound(Soft)}),
      op("Pushpeachpackclose", {hide("peachpackBig")}),
      op("Pushcoffeepack", {show("coffeepackBig"), sound(Soft)}),
      op("Pushcoffeepackclose", {hide("coffeepackBig")}),
      op("Pushblueberrypack", {show("blueberrypackBig"), sound(Soft)}),
      op("Pushblueberrypackclose", {hide("blueberrypackBig")}),
      op("Pushmatchalattepack", {show("matchalattepackBig"), sound(Soft)}),
      op("Pushmatchalattepackclose", {hide("matchalattepackBig")}),
      op("Pushpassionpack", {show("passionpackBig"), sound(Soft)}),
      op("Pushpassionpackclose", {hide("passionpackBig")}),

      // The face buttons: eyes, nose, mouth, ears.
      op("PushF1", {playClip("faceart", "faceAnim"), sound(Click), call(&GameManager::faceStep, 1)}),
      op("PushF2", {playClip("faceart", "faceAnim2"), sound(Click), call(&GameManager::faceStep, 2)}),
      op("PushF3", {playClip("faceart", "faceAnim"), sound(Click), call(&GameManager::faceStep, 3)}),
      op("PushF4", {playClip("faceart", "faceAnim2"), sound(Click), call(&GameManager::faceStep, 4)}),
      op("Pushgettomato", {show("tomatoBig"), show("tomato_item"), show("faceartmini2"), hide("gettomato"),
                           hide("cheek"), hide("faceartmini1"), mark("Gottomato"), sound(Item)}),

      op("Pushboxlid", &GameManager::Pushboxlid),
      op("Pushgetknife", {show("knife_item"), show("knifeBig"), hide("getknife"), hide("getknifebtn"),
                          mark("Gotknife"), sound(Item)}),
      op("Pushtomato", {ifSelected("knife", tomatoSliced())}),
      op("Pushmozz", {ifSelected("knife", mozzSliced())}),

      op("Pushsetfood", &GameManager::Pushsetfood),
      op("Pushsetfood2", {ifSelected("compdish", raviolisServed())}),
      op("Pushsetfood3", {ifSelected("sunsetwithyou", drinkServed())}),
  };
}

std::unordered_map<std::string, Steps> shelvesSequences() {
  // After the table's clip, its wall of the hall opens.
  return {
      {"coroutineTable1", {wait(3), hide("Table1Anim"), hide("wall1"), show("toWallroom1")}},
      {"coroutineTable2", {wait(3), hide("Table1Anim"), hide("wall2"), show("toWallroom2")}},
      {"coroutineTable3", {wait(2), hide("Table1Anim"), hide("wall3"), show("toWallroom3")}},
  };
}

std::vector<std::string> shelvesNames() {
  std::vector<std::string> names =
      namesIn({&faceComplete(), &boxOpens(), &tomatoSliced(), &mozzSliced(), &tomatoSet(), &mozzSet(),
               &basilSet(), &capreseServed(), &raviolisServed(), &drinkServed()});
  for (const char* item : {"knife", "slicedtomato", "slicedmozz", "basil", "compdish", "sunsetwithyou"}) {
    names.push_back(std::string(item) + "toggle");
    names.push_back(std::string(item) + "_item");
  }
  return names;
}

} // namespace game
