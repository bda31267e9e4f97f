// The balcony at the top of the stairs and its last table: two cakes eaten
// in two bites each, two drinks drunk in one gulp, a note from the owner,
// and the way back to the title. The balcony's small copies of the things on
// the table change with them. Nothing here is a puzzle or writes a key.
#include "game/ads/google_ads2.h"
#include "game/areas/areas.h"
#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {

using namespace engine;

// Request the title, save, remove the banner: in that order. The keys
// gathered so far stay in the store.
void GameManager::Pushbackoreality() { leaveScene(*this, "TitleScene", banneradmob); }

std::vector<Operation> balconyMoves() {
  return {
      op("Pushtobalcony", {show("Roombalcony"), hide("Roomstair6"), hide("Roomlasttable")}),
      op("Pushtolasttable", {show("Roomlasttable"), hide("Roombalcony")}),
      op("Pushtostair6", {show("Roomstair6"), hide("Roombalcony")}),
  };
}

std::vector<Operation> balconyOperations() {
  return {
      op("Pushcake1", {show("cake2"), hide("cake1"), sound(Bite1)}),
      op("Pushcake2", {hide("cake2"), hide("cake1mini"), sound(Bite1)}),
      op("Pushcakea", {show("cakeb"), hide("cakea"), sound(Bite1)}),
      op("Pushcakeb", {hide("cakeb"), hide("cakeamini"), sound(Bite1)}),
      op("Pushdr1", {hide("dr1"), show("dr2"), hide("dr1mini"), show("dr2mini"), sound(Gulp)}),
      op("Pushdr3", {hide("dr3"), show("dr4"), hide("dr3mini"), show("dr4mini"), sound(Gulp)}),
      op("Pushhadfun", {show("hadfunBig"), sound(Paper)}),
      op("Pushhadfunclose", {hide("hadfunBig"), sound(Paper)}),
      op("Pushbackoreality", &GameManager::Pushbackoreality),
  };
}

} // namespace game
