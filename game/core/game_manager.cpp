#include "game/core/game_manager.h"

#include "game/core/operations.h"

namespace game {

const engine::OperationTable& GameManager::operations() const {
  static const engine::OperationTable table(allOperations(), allSequences());
  return table;
}

std::vector<std::string> GameManager::requiredNames() const { return allRequiredNames(); }

} // namespace game
