// The first wall room behind the hall's first wall: the weather door, the
// two couches with the Thursday note, the pillows, the box and the lamp's
// cord; the hall's ceiling-cord spot where the cord lights the sign; the
// kitchen door's lock and knob; and the game's way out through the third
// opened wall.
#include "game/ads/google_ads2.h"
#include "game/areas/areas.h"
#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {

using namespace engine;

namespace {

// Each pillow toggles between two places (local to its couch view); its
// small picture in the room's far view follows it (tools/art/rooms/wallroom1.py
// draws both from the same numbers).
struct PillowPlaces {
  const char* object;
  Vec3 moved, back; // where the first tap puts it, and where the second returns it
  const char* mini;
  Vec3 miniMoved, miniBack;
};
constexpr PillowPlaces kPillow2{"pillow2",     {-26, 268, 0},      {-26, 127, 0},
                                "pillow2mini", {-232.8f, 0.4f, 0}, {-232.8f, -41.9f, 0}};
constexpr PillowPlaces kPillow3{"pillow3",     {122.5f, 218, 0},     {0, 45, 0},
                                "pillow3mini", {261.75f, -14.6f, 0}, {225, -66.5f, 0}};

// The weather key turns in the lock and stays there.
const Steps& weatherDoorUnlocked() {
  static const Steps rows = {show("weatherdoor2"), show("tothursday"),     hide("weatherkey_item"),
                             hide("weatherdoor1"), mark("Gotweatherdoor"), sound(Unlock)};
  return rows;
}

const Steps& weatherDoorOpens() {
  static const Steps rows = {show("weatherdoor2"), show("tothursday"), hide("weatherdoor1"), sound(Door)};
  return rows;
}

// The cord hung at the hall's ceiling spot: the pink light comes on and the
// sign shows its pictures.
const Steps& cordHung() {
  static const Steps rows = {show("pinklightmini"), show("ceilingcord"), show("sign3"),
                             show("takecord"),      hide("cord_item"),   hide("sign2"),
                             hide("setcord"),       mark("Gotsetcord"),  sound(Click)};
  return rows;
}

const Steps& kitchenDoorOpens() {
  static const Steps rows = {show("kitchendoor2"), show("tokitchen"), hide("kitchenknob"),
                             hide("kitchendoor1"), sound(Door)};
  return rows;
}

} // namespace

void GameManager::Pushweatherdoor() {
  if (selected("weatherkey"))
    run(weatherDoorUnlocked());
  else if (store().IsDone("Gotweatherdoor"))
    run(weatherDoorOpens());
  else
    playChannel(Locked);
}

void GameManager::movePillow(int pillow) {
  const PillowPlaces& p = pillow == 2 ? kPillow2 : kPillow3;
  bool& moved = pillow == 2 ? pillowset2 : pillowset3;
  playChannel(Soft);
  if (const ObjId id = obj(p.object); id != kNoObj) scene().at(id).pos = moved ? p.back : p.moved;
  if (const ObjId id = obj(p.mini); id != kNoObj) scene().at(id).pos = moved ? p.miniBack : p.miniMoved;
  scene().touch();
  moved = !moved;
}

void GameManager::Pushkitchenknob() {
  if (store().IsDone("Gotkitchenlock"))
    run(kitchenDoorOpens());
  else
    playChannel(Locked);
}

// Request the ending, save, remove the banner: in that order.
void GameManager::PushtoWallroom3() { leaveScene(*this, "CLEAR", banneradmob); }

std::vector<Operation> wallroom1Moves() {
  return {
      op("Pushtowallroom1", {show("Roomwall1"), hide("Room2")}),
      // Coming back to the room closes the weather door again.
      op("PushBacktowallroom1",
         {show("Roomwall1"), show("weatherdoor1"), hide("Roomweatherdoor"), hide("Roomrightcouch"),
          hide("Roomleftcouch"), hide("thursdaycom"), hide("weatherdoor2"), hide("tothursday")}),
      // Also the way back from the rooms beyond the door; the door stays as it was.
      op("Pushtoweatherdoor", {show("Roomweatherdoor"), hide("Roomwall1"), hide("Roomthursday"),
                               hide("Roombq"), hide("Roomstair6"), hide("Roomstair1")}),
      op("Pushtorightcouch", {show("Roomrightcouch"), hide("Roomwall1"), hide("Roomlampup")}),
      op("Pushtoleftcouch", {show("Roomleftcouch"), hide("Roomwall1")}),
      op("Pushtolampup", {show("Roomlampup"), hide("Roomrightcouch")}),
  };
}

std::vector<Operation> wallroom1Operations() {
  return {
      op("Pushthursday", {show("thursdaycom")}),
      op("Pushthursdaycom", {hide("thursdaycom")}),
      op("Pushweatherdoor", &GameManager::Pushweatherdoor),
      op("Pushpillow2", {call(&GameManager::movePillow, 2)}),
      op("Pushpillow3", {call(&GameManager::movePillow, 3)}),
      op("Pushgetcord",
         {show("cordBig"), show("cord_item"), hide("getcord"), hide("cordmini"), hide("biglight"),
          hide("lamplight"), hide("minilight"), mark("Gotcord"), sound(Item)}),
      // boxmini: the box as the far view shows it.
      op("Pushgetbox",
         {show("boxBig"), show("box_item"), hide("getbox"), hide("boxmini"), mark("Gotbox"), sound(Item)}),
      op("Pushsetcord", {ifSelected("cord", cordHung())}),
      // Taking the cord back darkens the sign; the kitchen lock keeps what it learnt.
      op("Pushtakecord", {show("cord_item"), show("sign2"), show("setcord"), hide("pinklightmini"),
                          hide("ceilingcord"), hide("sign3"), hide("takecord"), sound(Item)}),
      op("Pushkitchenknob", &GameManager::Pushkitchenknob),
      op("PushtoWallroom3", &GameManager::PushtoWallroom3),
  };
}

std::vector<std::string> wallroom1Names() {
  std::vector<std::string> names =
      namesIn({&weatherDoorUnlocked(), &weatherDoorOpens(), &cordHung(), &kitchenDoorOpens()});
  for (const char* n : {"pillow2", "pillow3", "pillow2mini", "pillow3mini", "weatherkeytoggle", "cordtoggle"})
    names.push_back(n);
  return names;
}

} // namespace game
