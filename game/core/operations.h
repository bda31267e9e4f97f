#pragma once
// The game scene's operations, gathered from the units that own them: the
// core (start-up, sound, inventory, hint book, telephone), the locks and one
// unit per area of the café.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/controller.h"

namespace game {

// Each unit contributes its rows and the object names its functions use; an
// area keeps its moves (the operations that show a view and hide its
// neighbours) in a table of their own.
std::vector<engine::Operation> soundOperations();
std::vector<engine::Operation> inventoryOperations();
std::vector<std::string> inventoryNames();
std::vector<std::string> inventoryPlaces(); // the item slots on the bar
std::vector<engine::Operation> telephoneOperations();
std::vector<std::string> telephoneNames();
std::vector<engine::Operation> hintBookOperations();
std::vector<std::string> hintBookNames();

std::vector<engine::Operation> hallMoves();
std::vector<engine::Operation> hallOperations();
std::vector<std::string> hallNames();
std::vector<engine::Operation> tablesCounterMoves();
std::vector<engine::Operation> tablesCounterOperations();
std::vector<std::string> tablesCounterNames();
std::vector<engine::Operation> shelvesMoves();
std::vector<engine::Operation> shelvesOperations();
std::unordered_map<std::string, engine::Steps> shelvesSequences();
std::vector<std::string> shelvesNames();
std::vector<engine::Operation> wallroom1Moves();
std::vector<engine::Operation> wallroom1Operations();
std::vector<std::string> wallroom1Names();
std::vector<engine::Operation> kitchenMoves();
std::vector<engine::Operation> kitchenOperations();
std::vector<std::string> kitchenNames();
// The side kitchen and the weather doors keep their moves (the operations
// that show a view and hide its neighbours) apart from their other operations.
std::vector<engine::Operation> sideKitchenMoves();
std::vector<engine::Operation> sideKitchenOperations();
std::vector<std::string> sideKitchenNames();
std::vector<engine::Operation> weatherDoorsMoves();
std::vector<engine::Operation> weatherDoorsOperations();
std::vector<std::string> weatherDoorsNames();
std::vector<engine::Operation> nightSideMoves();
std::vector<engine::Operation> nightSideOperations();
std::unordered_map<std::string, engine::Steps> nightSideSequences();
std::vector<std::string> nightSideNames();
std::vector<engine::Operation> stairsMoves();
std::vector<engine::Operation> balconyMoves();
std::vector<engine::Operation> balconyOperations();
std::vector<engine::Operation> wallroom2Moves();
std::vector<engine::Operation> wallroom2Operations();
std::unordered_map<std::string, engine::Steps> wallroom2Sequences();
std::vector<std::string> wallroom2Names();
std::vector<engine::Operation> boutiqueMoves();
std::vector<engine::Operation> boutiqueOperations();
std::vector<std::string> boutiqueNames();
std::vector<engine::Operation> windowRoomMoves();
std::vector<engine::Operation> windowRoomOperations();
std::vector<std::string> windowRoomNames();
std::vector<engine::Operation> washroomMoves();
std::vector<engine::Operation> washroomOperations();
std::vector<std::string> washroomNames();

std::vector<engine::Operation> allMoves(); // every area's moves

// The game manager's operations, built once in a process and shared by the
// manager and the play scripts' registry: every area's moves first
// (`moveCount` of them), then every other operation.
struct GameOperations {
  engine::OperationTable table;
  size_t moveCount = 0;
};
const GameOperations& gameOperations();
std::unordered_map<std::string, engine::Steps> allSequences();
std::vector<std::string> allRequiredNames();

} // namespace game
