// The kitchen behind the kitchen door: the cabinet, the three recipe notes,
// the teas, and the sink's two stations. At the drink station one glass
// collects soda (place 1, the soda tap), sunset liquid (place 2, the sunset
// tap, dry until the clock lock is open) and onion tears (on its close-up),
// in any order. At the dish station the plain dish takes ravioli and the
// alfredo sauce, in either order. The stations keep no state of their own:
// what stands where is the shown objects, what happened is the keys.
#include <array>

#include "game/areas/areas.h"
#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {

using namespace engine;

namespace {

// A key and the rows it chooses or triggers.
struct KeyRow {
  const char* key;
  Steps rows;
};

// The soda tap fills the glass at place 1: the first set-down key found
// chooses the row.
const std::vector<KeyRow>& sodaPours() {
  static const std::vector<KeyRow> rows = {
      {"Gotsettearsglass", {hide("sinktearsglass"), show("sinksodatearsglass"), show("getsodatears")}},
      {"Gotsettearssunsetglass",
       {hide("sinktearssunsetglass"), show("sinksunsetwithyou"), show("getsunsetwu")}},
      {"Gotsetglass1", {hide("sinkglass"), show("sinksodaglass"), show("getsodaglass")}},
      {"Gotsetsunsetglass", {hide("sinksunsetglass"), show("sinksodasunsetglass"), show("getsodasunset")}},
  };
  return rows;
}

// Glasses already taken from place 1: a pour that shows them again hides them again.
const std::vector<KeyRow>& sodaTaken() {
  static const std::vector<KeyRow> rows = {
      {"Gotsodatears", {playClip("sodaAnim", "sodaAnim"), hide("sinksodatearsglass"), hide("getsodatears")}},
      {"Gotsunsetwithyou",
       {playClip("sodaAnim", "sodaAnim"), hide("sinksunsetwithyou"), hide("getsunsetwu")}},
      {"Gotsodaglass", {playClip("sodaAnim", "sodaAnim"), hide("sinksodaglass"), hide("getsodaglass")}},
  };
  return rows;
}

// The sunset tap fills the glass at place 2, once the clock lock is open.
const std::vector<KeyRow>& sunsetPours() {
  static const std::vector<KeyRow> rows = {
      {"Gotsetsodatears", {hide("sinksodatearsglass2"), show("sinksunsetwithyou2"), show("getsunsetwu2")}},
      {"Gotsettears", {hide("sinktearsglass2"), show("sinktearssunsetglass2"), show("gettearssunset")}},
      {"Gotsetsodaglass", {hide("sinksodaglass2"), show("sinksodasunsetglass2"), show("getsodasunset2")}},
      {"Gotsetglass2", {hide("sinkglass2"), show("sinksunsetglass2"), show("getsunsetglass2")}},
  };
  return rows;
}

const std::vector<KeyRow>& sunsetTaken() {
  static const std::vector<KeyRow> rows = {
      {"Gottearssunset",
       {playClip("sunsetAnim", "sunsetAnim"), hide("sinktearssunsetglass2"), hide("gettearssunset")}},
      {"Gotsodasunset",
       {playClip("sunsetAnim", "sunsetAnim"), hide("sinksodasunsetglass2"), hide("getsodasunset2")}},
      {"Gotsunsetglass",
       {playClip("sunsetAnim", "sunsetAnim"), hide("sinksunsetglass2"), hide("getsunsetglass2")}},
  };
  return rows;
}

// Setting a glass down: each place takes the first selected glass of its list.
struct SetDown {
  const char* glass; // the item
  const char* atSink;
  const char* key;
};
constexpr std::array<SetDown, 4> kPlace1 = {
    {{"tearsglass", "sinktearsglass", "Gotsettearsglass"},
     {"tearssunset", "sinktearssunsetglass", "Gotsettearssunsetglass"},
     {"glass", "sinkglass", "Gotsetglass1"},
     {"sunsetglass", "sinksunsetglass", "Gotsetsunsetglass"}}};
constexpr std::array<SetDown, 4> kPlace2 = {{{"sodatears", "sinksodatearsglass2", "Gotsetsodatears"},
                                             {"tearsglass", "sinktearsglass2", "Gotsettears"},
                                             {"sodaglass", "sinksodaglass2", "Gotsetsodaglass"},
                                             {"glass", "sinkglass2", "Gotsetglass2"}}};

// The tears go into the glass shown on its close-up.
struct TearsInto {
  const char* from; // the glass before
  const char* to;   // the glass after
  const char* key;
};
constexpr std::array<TearsInto, 4> kTears = {{{"glass", "tearsglass", "Gottearsglass"},
                                              {"sodaglass", "sodatears", "Gotsodatears"},
                                              {"sunsetglass", "tearssunset", "Gottearssunset"},
                                              {"sodasunset", "sunsetwithyou", "Gotsunsetwithyou"}}};

std::string slot(const char* item) { return std::string(item) + "_item"; }
std::string closeUp(const char* item) { return std::string(item) + "Big"; }

// The alfredo pourer's four steps, each on its own key.
const Steps& sauceOnDish() {
  static const Steps rows = {playClip("alfredoAnim", "alfredoAnim"), show("sinksauce"), show("getsaucedish"),
                             mark("Gotsauced"), sound(Water)};
  return rows;
}

const Steps& sauceOnRavioli() {
  static const Steps rows = {playClip("alfredoAnim", "alfredoAnim"),
                             hide("sinkravidish"),
                             show("sinkcompdish"),
                             show("getcompdish"),
                             sound(Water),
                             mark("Gotsauced")};
  return rows;
}

const Steps& sauceDishTaken() {
  static const Steps rows = {playClip("alfredoAnim", "alfredoAnim"), hide("sinksauce"), hide("getsaucedish"),
                             sound(Water)};
  return rows;
}

const Steps& plainDishSet() {
  static const Steps rows = {hide("dish_item"), hide("setdish"), show("sinkdish"), sound(Drop),
                             mark("Gotsetdish")};
  return rows;
}

const Steps& raviDishSet() {
  static const Steps rows = {hide("ravidish_item"), hide("setdish"), show("sinkravidish"), sound(Drop),
                             mark("Gotsetravidish")};
  return rows;
}

const Steps& alfredoSet() {
  static const Steps rows = {show("alfredomini"), show("alfredoAnim"),   hide("alfredo_item"),
                             hide("setalfredo"),  mark("Gotsetalfredo"), sound(Click)};
  return rows;
}

const Steps& ravioliOnDish() {
  static const Steps rows = {
      show("ravidish_item"), show("ravidishBig"), hide("ravioli_item"), hide("dish_item"),
      hide("dishBig"),       mark("Gotravidish"), sound(Item)};
  return rows;
}

const Steps& ravioliOnSauceDish() {
  static const Steps rows = {
      show("compdish_item"), show("compdishBig"), hide("ravioli_item"), hide("saucedish_item"),
      hide("saucedishBig"),  mark("Gotcompdish"), sound(Item)};
  return rows;
}

// The first row whose key exists, or null.
const KeyRow* firstFound(const std::vector<KeyRow>& rows, const ProgressStore& progress) {
  for (const KeyRow& r : rows)
    if (progress.IsDone(r.key)) return &r;
  return nullptr;
}

void addNames(std::vector<std::string>& names, const std::vector<KeyRow>& rows) {
  for (const KeyRow& r : rows)
    for (const Step& s : r.rows)
      if (s.kind == StepKind::Show || s.kind == StepKind::Hide || s.kind == StepKind::PlayClip)
        names.push_back(s.name);
}

} // namespace

void GameManager::addTears(int row) {
  if (!selected("tears")) return;
  const TearsInto& t = kTears.at(static_cast<size_t>(row));
  run({hide("tears_item"), hide(slot(t.from)), hide(closeUp(t.from)), show(slot(t.to)), show(closeUp(t.to)),
       mark(t.key), sound(Item)});
}

void GameManager::setGlass(int place) {
  const auto& table = place == 1 ? kPlace1 : kPlace2;
  for (const SetDown& s : table)
    if (selected(s.glass)) {
      run({hide(slot(s.glass)), hide(place == 1 ? "setglass1" : "setglass2"), show(s.atSink), sound(Drop),
           mark(s.key)});
      return;
    }
}

void GameManager::Pushsoda1() {
  ProgressStore progress = store();
  playChannel(Water);
  if (const KeyRow* pour = firstFound(sodaPours(), progress)) {
    run({playClip("sodaAnim", "sodaAnim")});
    run(pour->rows);
    progress.MarkDone("Gotsodad");
  }
  for (const KeyRow& taken : sodaTaken())
    if (progress.IsDone(taken.key)) run(taken.rows);
  run({playClip("sodaAnim", "sodaAnim")});
  if (progress.IsDone("Gotsodasunset")) run({hide("sinksodasunsetglass"), hide("getsodasunset")});
}

void GameManager::Pushsunset1() {
  ProgressStore progress = store();
  const bool tapOpen = progress.IsDone("Gotclocklock");
  if (const KeyRow* pour = tapOpen ? firstFound(sunsetPours(), progress) : nullptr) {
    run({playClip("sunsetAnim", "sunsetAnim")});
    run(pour->rows);
    playChannel(Water);
    progress.MarkDone("Gotsunsetliq");
  }
  for (const KeyRow& taken : sunsetTaken())
    if (progress.IsDone(taken.key)) run(taken.rows);
  if (progress.IsDone("Gotsunsetwithyou"))
    run({playClip("sunsetAnim", "sunsetAnim"), hide("sinksunsetwithyou2"), hide("getsunsetwu2")});
  else if (tapOpen)
    run({playClip("sunsetAnim", "sunsetAnim"), sound(Water)});
  else
    run({playClip("sunsetAnim", "sunsetAnim2")}); // the tap only coughs
}

void GameManager::Pushalfredo1() {
  const ProgressStore progress = store();
  if (progress.IsDone("Gotsetdish")) run(sauceOnDish());
  if (progress.IsDone("Gotsetravidish")) run(sauceOnRavioli());
  if (progress.IsDone("Gotsaucedish")) run(sauceDishTaken());
  run({playClip("alfredoAnim", "alfredoAnim")});
  if (progress.IsDone("Gotcompdish")) run({hide("sinkcompdish"), hide("getcompdish")});
  playChannel(Water);
}

std::vector<Operation> kitchenMoves() {
  return {
      // In from the kitchen door or the side kitchen; the door swings shut behind.
      op("Pushtokitchen",
         {show("Roomkitchen"), show("kitchenknob"), show("kitchendoor1"), hide("Roomkitchendoor"),
          hide("Roomsidekitchen"), hide("kitchendoor2"), hide("tokitchen")}),
      // Back from a close view: the cabinet shuts and every note is put away.
      op("PushBacktokitchen",
         {show("Roomkitchen"), show("cabidoor1"), hide("Roomsink"), hide("Roomcabi"), hide("Roomteas"),
          hide("cabidoor2"), hide("sodacom"), hide("pipecom"), hide("alfredcom")}),
      op("Pushtosink", {show("Roomsink"), hide("Roomkitchen")}),
      op("Pushtocabi", {show("Roomcabi"), hide("Roomkitchen")}),
      // Seeing the teas is what lets the box's tea lock open.
      op("Pushtoteas", {show("Roomteas"), hide("Roomkitchen"), mark("Gotseeteas")}),
  };
}

std::vector<Operation> kitchenOperations() {
  std::vector<Operation> ops = {
      op("Pushcabidoor1", {show("cabidoor2"), hide("cabidoor1"), sound(Cabi)}),
      // The recipe notes: one at a time.
      op("Pushalfredbtn", {show("alfredcom"), hide("pipecom"), hide("sodacom")}),
      op("Pushalfredcom", {hide("alfredcom")}),
      op("Pushsodabtn", {show("sodacom"), hide("pipecom"), hide("alfredcom")}),
      op("Pushsodacom", {hide("sodacom")}),
      op("Pushpipebtn", {show("pipecom"), hide("sodacom"), hide("alfredcom")}),
      op("Pushpipecom", {hide("pipecom")}),
      op("Pushpeach", {show("peachBig"), sound(Soft)}),
      op("Pushpeachclose", {hide("peachBig")}),
      op("Pushmatcha", {show("matchaBig"), sound(Soft)}),
      op("Pushmatchaclose", {hide("matchaBig")}),
      op("Pushblueberry", {show("blueberryBig"), sound(Soft)}),
      op("Pushblueberryclose", {hide("blueberryBig")}),
      op("Pushpassion", {show("passionBig"), sound(Soft)}),
      op("Pushpassionclose", {hide("passionBig")}),

      // The drink station.
      op("Pushglass1", {call(&GameManager::addTears, 0)}),
      op("Pushsodaglass1", {call(&GameManager::addTears, 1)}),
      op("Pushsunsetglass1", {call(&GameManager::addTears, 2)}),
      op("Pushsodasunset1", {call(&GameManager::addTears, 3)}),
      op("Pushsetglass1", {call(&GameManager::setGlass, 1)}),
      op("Pushsetglass2", {call(&GameManager::setGlass, 2)}),
      op("Pushsoda1", &GameManager::Pushsoda1),
      op("Pushsunset1", &GameManager::Pushsunset1),

      // The dish station.
      op("Pushsetalfredo", {ifSelected("alfredo", alfredoSet())}),
      op("Pushsetdish", {ifSelected("dish", plainDishSet()), ifSelected("ravidish", raviDishSet())}),
      op("Pushdish1", {ifSelected("ravioli", ravioliOnDish())}),
      op("Pushsaucedish1", {ifSelected("ravioli", ravioliOnSauceDish())}),
      op("Pushalfredo1", &GameManager::Pushalfredo1),
      op("Pushgetsaucedish", {show("saucedishBig"), show("saucedish_item"), hide("getsaucedish"),
                              hide("sinkdish"), hide("sinksauce"), mark("Gotsaucedish"), sound(Item)}),
      op("Pushgetcompdish", {show("compdishBig"), show("compdish_item"), hide("getcompdish"),
                             hide("sinkcompdish"), mark("Gotcompdish"), sound(Item)}),
  };
  // Taking a filled glass from the sink: its pick-up button, the glass there,
  // and the new item with its close-up.
  struct Take {
    const char* op;
    const char* button;
    const char* atSink;
    const char* glass;
    const char* key;
  };
  static constexpr std::array<Take, 8> kTakes = {{
      {"Pushgetsodaglass", "getsodaglass", "sinksodaglass", "sodaglass", "Gotsodaglass"},
      {"Pushgetsodatears", "getsodatears", "sinksodatearsglass", "sodatears", "Gotsodatears"},
      {"Pushgetsodasunset", "getsodasunset", "sinksodasunsetglass", "sodasunset", "Gotsodasunset"},
      {"Pushgetsunsetwu", "getsunsetwu", "sinksunsetwithyou", "sunsetwithyou", "Gotsunsetwithyou"},
      {"Pushgetsunsetglass2", "getsunsetglass2", "sinksunsetglass2", "sunsetglass", "Gotsunsetglass"},
      {"Pushgettearssunset", "gettearssunset", "sinktearssunsetglass2", "tearssunset", "Gottearssunset"},
      {"Pushgetsodasunset2", "getsodasunset2", "sinksodasunsetglass2", "sodasunset", "Gotsodasunset"},
      {"Pushgetsunsetwu2", "getsunsetwu2", "sinksunsetwithyou2", "sunsetwithyou", "Gotsunsetwithyou"},
  }};
  for (const Take& t : kTakes)
    ops.push_back(op(t.op, {hide(t.button), hide(t.atSink), show(closeUp(t.glass)), show(slot(t.glass)),
                            sound(Item), mark(t.key)}));
  return ops;
}

std::vector<std::string> kitchenNames() {
  std::vector<std::string> names =
      namesIn({&sauceOnDish(), &sauceOnRavioli(), &sauceDishTaken(), &plainDishSet(), &raviDishSet(),
               &alfredoSet(), &ravioliOnDish(), &ravioliOnSauceDish()});
  for (const auto* rows : {&sodaPours(), &sodaTaken(), &sunsetPours(), &sunsetTaken()})
    addNames(names, *rows);
  for (const auto* table : {&kPlace1, &kPlace2})
    for (const SetDown& s : *table) {
      names.push_back(slot(s.glass));
      names.push_back(std::string(s.glass) + "toggle");
      names.push_back(s.atSink);
    }
  for (const TearsInto& t : kTears)
    for (const char* glass : {t.from, t.to}) {
      names.push_back(slot(glass));
      names.push_back(closeUp(glass));
    }
  for (const char* n : {"setglass1", "setglass2", "sinksodasunsetglass", "getsodasunset",
                        "sinksunsetwithyou2", "getsunsetwu2", "sinkcompdish", "getcompdish", "tearstoggle",
                        "tears_item", "alfredotoggle", "dishtoggle", "ravidishtoggle", "raviolitoggle"})
    names.push_back(n);
  return names;
}

} // namespace game
