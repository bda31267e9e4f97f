/*
 * Joins the rows, sequences and object names that the separate units supply into the lists the
 * game manager works from. Moves are gathered first and the other operations after them, so a
 * row's position in the combined list tells the two kinds apart. The combined table is built at
 * the first call of gameOperations and reused from then on, whereas the other gathering functions
 * build a new list at each call.
 */
#include "game/core/operations.h"

#include "game/locks/dial_locks.h"

namespace game {
namespace {

// `from` is taken by value, so a unit's temporary list is moved in and its elements are moved on
// without copying.
template <class T> void append(std::vector<T>& to, std::vector<T> from) {
  for (T& x : from) to.push_back(std::move(x));
}

void appendOtherOperations(std::vector<engine::Operation>& ops);

} // namespace

// An area's moves reach the table only through this list, so a new area needs its line here.
std::vector<engine::Operation> allMoves() {
  std::vector<engine::Operation> moves;
  append(moves, hallMoves());
  append(moves, tablesCounterMoves());
  append(moves, shelvesMoves());
  append(moves, wallroom1Moves());
  append(moves, kitchenMoves());
  append(moves, sideKitchenMoves());
  append(moves, weatherDoorsMoves());
  append(moves, nightSideMoves());
  append(moves, stairsMoves());
  append(moves, balconyMoves());
  append(moves, wallroom2Moves());
  append(moves, boutiqueMoves());
  append(moves, windowRoomMoves());
  append(moves, washroomMoves());
  return moves;
}

const GameOperations& gameOperations() {
  // A function-local static is initialised once, even if threads race to the first call, and the
  // returned reference stays good until the program ends.
  static const GameOperations built = [] {
    std::vector<engine::Operation> ops = allMoves();
    // Must be read before the other rows are appended: if the moves give 40 rows, moveCount is 40
    // and rows 0 to 39 are the moves.
    const size_t moveCount = ops.size();
    appendOtherOperations(ops);
    return GameOperations{engine::OperationTable(std::move(ops), allSequences()), moveCount};
  }();
  return built;
}

namespace {

// The stairs have moves only, so they have no line here.
void appendOtherOperations(std::vector<engine::Operation>& ops) {
  append(ops, soundOperations());
  append(ops, inventoryOperations());
  append(ops, dialOperations());
  append(ops, telephoneOperations());
  append(ops, hintBookOperations());
  append(ops, hallOperations());
  append(ops, tablesCounterOperations());
  append(ops, shelvesOperations());
  append(ops, wallroom1Operations());
  append(ops, kitchenOperations());
  append(ops, sideKitchenOperations());
  append(ops, weatherDoorsOperations());
  append(ops, nightSideOperations());
  append(ops, balconyOperations());
  append(ops, wallroom2Operations());
  append(ops, boutiqueOperations());
  append(ops, windowRoomOperations());
  append(ops, washroomOperations());
}

} // namespace

// emplace keeps the first entry under a name and silently drops a later one, so sequence names
// must be unique across units.
std::unordered_map<std::string, engine::Steps> allSequences() {
  std::unordered_map<std::string, engine::Steps> sequences;
  for (auto& [name, steps] : lockSequences()) sequences.emplace(name, std::move(steps));
  for (auto& [name, steps] : shelvesSequences()) sequences.emplace(name, std::move(steps));
  for (auto& [name, steps] : nightSideSequences()) sequences.emplace(name, std::move(steps));
  for (auto& [name, steps] : wallroom2Sequences()) sequences.emplace(name, std::move(steps));
  return sequences;
}

std::vector<std::string> allRequiredNames() {
  // These three names are added here directly; the rest come from the units.
  std::vector<std::string> names = {"openPanel", "mutebtn", "unmutebtn"};
  append(names, inventoryNames());
  append(names, lockNames());
  append(names, telephoneNames());
  append(names, hintBookNames());
  append(names, hallNames());
  append(names, tablesCounterNames());
  append(names, shelvesNames());
  append(names, wallroom1Names());
  append(names, kitchenNames());
  append(names, sideKitchenNames());
  append(names, weatherDoorsNames());
  append(names, nightSideNames());
  append(names, wallroom2Names());
  append(names, boutiqueNames());
  append(names, windowRoomNames());
  append(names, washroomNames());
  return names;
}

} // namespace game
