// The window room behind the washroom mirror: the window (night until the
// clock is set to the time of today's sunset, then sunset) and the view out
// of it; the chair with its cow cushion and the onion; the pipe whose
// container fills at sunset and runs down to the kitchen's sunset tap; the
// clock, which is the clock lock; the glass box, closed by the glass lock,
// with the empty glass. A lamp shade swings between two places.
//
// The onion, minced with the knife, is set out in the second wall room's
// tears view, where it brings the tears.
#include "game/areas/areas.h"
#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {

using namespace engine;

namespace {

// The lamp shade's two places (local to the window room's view). Its turn is
// relative: the two presses cancel each other out.
constexpr Vec3 kShadeAway{176.59f, 335, 0};
constexpr Vec3 kShadeHome{-95, 413, 0};
constexpr float kShadeTurn = 11; // degrees, clockwise on the way away

const Steps& glassBoxOpens() {
  static const Steps rows = {show("glassbox2"), show("getglass"), hide("glassbox1"), sound(Soft)};
  return rows;
}

} // namespace

void GameManager::Pushshade() {
  const ObjId id = obj("lampshade");
  if (id != kNoObj) {
    Object& shade = scene().at(id);
    shade.pos = shadeset ? kShadeHome : kShadeAway;
    shade.angle += shadeset ? kShadeTurn : -kShadeTurn;
    scene().touch();
  }
  shadeset = !shadeset;
  playChannel(Soft);
}

void GameManager::Pushglassbox1() {
  if (store().IsDone("Gotglasslock")) run(glassBoxOpens());
}

std::vector<Operation> windowRoomMoves() {
  return {
      op("Pushtooutside", {show("Roomoutside"), hide("Roomwindow")}),
      op("Pushtochair", {show("Roomchair"), hide("Roomwindow")}),
      op("Pushtopipe", {show("Roompipe"), hide("Roomwindow")}),
      op("Pushtoclock", {show("Roomclock"), hide("Roomwindow")}),
      op("Pushtoglassbox", {show("Roombox"), hide("Roomwindow")}),
      // The back button of the five close views.
      op("PushBacktowindow", {show("Roomwindow"), hide("Roomchair"), hide("Roompipe"), hide("Roomclock"),
                              hide("Roombox"), hide("Roomoutside")}),
  };
}

std::vector<Operation> windowRoomOperations() {
  return {
      // The cow cushion turns over: always one side shown.
      op("Pushcow1", {show("cow2"), hide("cow1"), sound(Cloth)}),
      op("Pushcow2", {show("cow1"), hide("cow2"), sound(Cloth)}),
      op("Pushshade", &GameManager::Pushshade),
      op("Pushgetonion",
         {hide("getonion"), show("onion_item"), show("onionBig"), sound(Item), mark("Gotonion")}),
      // The knife minces the onion on its close-up, and stays in the onion.
      op("Pushonion1",
         {ifSelected("knife", {show("mincedBig"), show("minced_item"), hide("knife_item"), hide("onion_item"),
                               hide("onionBig"), sound(Item), mark("Gotminced")})}),
      // The glass box opens only once its lock is off.
      op("Pushglassbox1", &GameManager::Pushglassbox1),
      op("Pushgetglass",
         {hide("getglass"), show("glass_item"), show("glassBig"), sound(Item), mark("Gotglass")}),
      // The minced onion set out in the tears view: its clip brings the tears.
      op("Pushsetonion",
         {ifSelected("minced", {hide("minced_item"), playClip("tearsAnim", "tearsAnim"), show("onion"),
                                hide("setonion"), sound(Acc), mark("Gotsetonion")})}),
      op("Pushgettears",
         {hide("gettears"), show("tears_item"), show("tearsBig"), sound(Item), mark("Gottears")}),
  };
}

std::vector<std::string> windowRoomNames() {
  std::vector<std::string> names = namesIn({&glassBoxOpens()});
  names.push_back("lampshade");
  return names;
}

} // namespace game
