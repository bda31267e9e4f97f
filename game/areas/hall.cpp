// The café hall: its four walls in a ring, and the entrance wall's three
// close views (the locked door, the letter on the cork board, the cup table
// with the cupcake and the cappuccino).
#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {

using namespace engine;

namespace {

// The cappuccino on the cup table, at its two sizes (local to the table view).
struct CuptinoState {
  Vec3 scale, pos;
};
constexpr CuptinoState kCuptinoNormal{{1, 1, 1}, {-141, -16, 0}};
constexpr CuptinoState kCuptinoEnlarged{{2, 2, 1}, {-85, 66, 0}};

} // namespace

void GameManager::setCuptino(bool enlarged) {
  const ObjId id = obj("cuptino");
  if (id == kNoObj) return;
  const CuptinoState& s = enlarged ? kCuptinoEnlarged : kCuptinoNormal;
  scene().at(id).scale = s.scale;
  scene().at(id).pos = s.pos;
  scene().touch();
}

void GameManager::Pushcuptino() {
  setCuptino(!cuptinoset);
  playChannel(Cutlery);
  cuptinoset = !cuptinoset;
}

// Leaving the cup table puts the cappuccino back as it was.
void GameManager::cuptinoNormal() {
  setCuptino(false);
  cuptinoset = false;
}

// The walks: every operation that shows a view and hides its neighbours.
std::vector<Operation> hallMoves() {
  return {
      // The ring Room1, Room2, Room3, Room4: a turn shows its wall and hides
      // both neighbours, so one operation turns either way.
      op("Pushtoroom1", {show("Room1"), hide("Room2"), hide("Room4")}),
      op("Pushtoroom2", {show("Room2"), hide("Room1"), hide("Room3")}),
      op("Pushtoroom3", {show("Room3"), hide("Room4"), hide("Room2")}),
      op("Pushtoroom4", {show("Room4"), hide("Room1"), hide("Room3")}),
      op("Pushtoentrance", {show("Roomentrance"), hide("Room1")}),
      op("Pushtoletter", {show("Roomletter"), hide("Room1")}),
      op("Pushtoroom1table", {show("Room1table"), hide("Room1")}),
      op("PushBacktoroom1", {show("Room1"), hide("Room1table"), hide("Roomletter"), hide("Roomentrance"),
                             call(&GameManager::cuptinoNormal)}),
  };
}

std::vector<Operation> hallOperations() {
  return {
      // The entrance door never opens.
      op("Doorlock", {sound(Locked)}),
      op("Pushletter", {show("letterBig"), sound(Paper)}),
      // Two bites eat the cupcake and uncover the plate under it.
      op("Pushcup1", {show("cup2"), hide("cup1"), sound(Bite1)}),
      op("Pushcup2", {hide("cup2"), sound(Bite1), mark("Gotcupcake")}),
      op("Pushcuptino", &GameManager::Pushcuptino),
  };
}

std::vector<std::string> hallNames() { return {"cuptino"}; }

} // namespace game
