// The side kitchen beside the kitchen: the dish case with the plain dish, the
// recipe board with the second order, the cake, and the ceiling whose four
// nails take the ring and let the TV down; the TV's six channels and the
// weather key on top of it. Also the box from the first wall room: its
// close-up holds the tea lock and, once that is open, the ring.
#include <array>

#include "game/areas/areas.h"
#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {

using namespace engine;

namespace {

// The ring hung on nail k (1..4): its clip, its key.
const Steps& ringOnNail(int nail) {
  static const std::array<Steps, 4> rows = [] {
    std::array<Steps, 4> r;
    for (int k = 1; k <= 4; ++k) {
      const std::string n = std::to_string(k);
      r[static_cast<size_t>(k - 1)] = {playClip("nail" + n, "nail" + n + "Anim"), mark("Gotnail" + n),
                                       sound(Acc)};
    }
    return r;
  }();
  return rows.at(static_cast<size_t>(nail - 1));
}

// All four nails hold the ring: it stays up there, and the TV can come down.
const Steps& allNails() {
  static const Steps rows = {hide("ring_item"), show("gettv"), mark("Gotallnails")};
  return rows;
}

const Steps& teaLockPanel() {
  static const Steps rows = {show("boxlockBig")};
  return rows;
}

const Steps& boxOpens() {
  static const Steps rows = {show("box2"), hide("box"), sound(Click)};
  return rows;
}

// Every channel picture; entering the TV or the side kitchen hides them all
// but the one it starts on.
Steps hideChannels() {
  return {hide("ch2"),       hide("ch3"),        hide("ch4"),          hide("ch5"),      hide("ch6"),
          hide("weatherch"), hide("shoppingch"), hide("catnetworkch"), hide("sunsetch"), hide("housech")};
}

Steps rows(std::initializer_list<Steps> parts) {
  Steps all;
  for (const Steps& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

} // namespace

void GameManager::Pushbox1() { run(store().IsDone("Gottealock") ? boxOpens() : teaLockPanel()); }

// The ring goes on nail `nail` when it is selected; whatever happened, the
// four nail keys together bring the TV's handle down.
void GameManager::nailStep(int nail) {
  if (selected("ring")) run(ringOnNail(nail));
  const ProgressStore progress = store();
  if (progress.IsDone("Gotnail1") && progress.IsDone("Gotnail2") && progress.IsDone("Gotnail3") &&
      progress.IsDone("Gotnail4"))
    run(allNails());
}

std::vector<Operation> sideKitchenMoves() {
  return {
      // The way in from the kitchen and the back button of every close view:
      // the TV's buttons go back to the first.
      op("PushBacktosidekitchen",
         rows({{show("Roomsidekitchen"), show("ch1"), hide("Roomkitchen"), hide("Roomcake"),
                hide("Roomceiling"), hide("Roomrecipe"), hide("Roomdishcase"), hide("Roomtv")},
               hideChannels()})),
      op("Pushtodishcase", {show("Roomdishcase"), hide("Roomsidekitchen")}),
      op("Pushtorecipe", {show("Roomrecipe"), hide("Roomsidekitchen")}),
      op("Pushtoceiling", {show("Roomceiling"), hide("Roomsidekitchen")}),
      op("Pushtocake", {show("Roomcake"), hide("Roomsidekitchen")}),
      // The TV always starts on noise.
      op("Pushtotv",
         rows({{show("Roomtv"), show("noizech"), show("ch1"), hide("Roomsidekitchen")}, hideChannels()})),
      // Lowering the TV takes the player from the ceiling straight to it; the
      // side kitchen then shows the TV hanging low instead of the ceiling.
      op("Pushgettv", {show("Roomtv"), show("noizech"), show("hangtvmini"), show("totv"), hide("Roomceiling"),
                       hide("miniceiling"), hide("toceiling"), sound(Lever)}),
  };
}

std::vector<Operation> sideKitchenOperations() {
  return {
      op("Pushorder2", {show("order2Big"), sound(Paper)}),
      op("Pushorder2close", {hide("order2Big")}),
      op("Pushgetdish", {show("dishBig"), show("dish_item"), hide("getdish"), mark("Gotdish"), sound(Item)}),
      // The box's close-up: the closed box opens the tea lock's panel until the
      // lock is open, then opens; the open box gives the ring.
      op("Pushbox1", &GameManager::Pushbox1),
      op("Pushbox2", {show("ring_item"), show("ringBig"), hide("boxBig"), hide("box_item"), mark("Gotring"),
                      sound(Item)}),
      op("Pushnail1", {call(&GameManager::nailStep, 1)}),
      op("Pushnail2", {call(&GameManager::nailStep, 2)}),
      op("Pushnail3", {call(&GameManager::nailStep, 3)}),
      op("Pushnail4", {call(&GameManager::nailStep, 4)}),
      // The channel button advances a cycle of six.
      op("Pushch1", {hide("noizech"), hide("ch1"), show("catnetworkch"), show("ch2"), sound(Click)}),
      op("Pushch2", {hide("catnetworkch"), hide("ch2"), show("housech"), show("ch3"), sound(Click)}),
      op("Pushch3", {hide("housech"), hide("ch3"), show("ch4"), show("weatherch"), sound(Click)}),
      op("Pushch4", {hide("ch4"), hide("weatherch"), show("ch5"), show("shoppingch"), sound(Click)}),
      op("Pushch5", {hide("shoppingch"), hide("ch5"), show("sunsetch"), show("ch6"), sound(Click)}),
      op("Pushch6", {hide("sunsetch"), hide("ch6"), show("ch1"), show("noizech"), sound(Click)}),
      op("Pushgetweatherkey", {show("weatherkey_item"), show("weatherkeyBig"), hide("getweatherkey"),
                               mark("Gotweatherkey"), sound(Item)}),
  };
}

std::vector<std::string> sideKitchenNames() {
  std::vector<std::string> names = namesIn({&ringOnNail(1), &ringOnNail(2), &ringOnNail(3), &ringOnNail(4),
                                            &allNails(), &teaLockPanel(), &boxOpens()});
  names.push_back("ringtoggle");
  return names;
}

} // namespace game
