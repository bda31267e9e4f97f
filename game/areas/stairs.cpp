// The stairs behind the weather door, open once the telephone call is made:
// five landings, each with a flight up to the left and one up to the right.
// Only right, right, right, left, right climbs to the top; every other way
// leads back down to the first landing (and left on the first landing stays
// there). The stairs keep no state but the landing shown. Reaching the top
// writes "Gotstair" on every climb: from then on the weather door opens
// straight onto the top, and its small picture shows the balcony.
#include "game/areas/areas.h"
#include "game/core/game_manager.h"
#include "game/core/operations.h"

namespace game {

using namespace engine;

std::vector<Operation> stairsMoves() {
  // Every step on the stairs creaks once the next landing is in view.
  return {
      op("PushRstair1", {show("Roomstair2"), hide("Roomstair1"), sound(Stair)}),
      op("PushLstair1", {show("Roomstair1"), sound(Stair)}),
      op("PushRstair2", {show("Roomstair3"), hide("Roomstair2"), sound(Stair)}),
      op("PushLstair2", {show("Roomstair1"), hide("Roomstair2"), sound(Stair)}),
      op("PushRstair3", {show("Roomstair4"), hide("Roomstair3"), sound(Stair)}),
      op("PushLstair3", {show("Roomstair1"), hide("Roomstair3"), sound(Stair)}),
      op("PushRstair4", {show("Roomstair1"), hide("Roomstair4"), sound(Stair)}),
      op("PushLstair4", {show("Roomstair5"), hide("Roomstair4"), sound(Stair)}),
      op("PushRstair5", {hide("Roomstair5"), show("Roomstair6"), show("balmini"), hide("stairmini"),
                         sound(Stair), mark("Gotstair")}),
      op("PushLstair5", {show("Roomstair1"), hide("Roomstair5"), sound(Stair)}),
  };
}

} // namespace game
