#include "game/core/operations.h"

namespace game {
namespace {

template <class T> void append(std::vector<T>& to, std::vector<T> from) {
  for (T& x : from) to.push_back(std::move(x));
}

} // namespace

std::vector<engine::Operation> allOperations() {
  std::vector<engine::Operation> ops;
  append(ops, soundOperations());
  append(ops, inventoryOperations());
  return ops;
}

std::unordered_map<std::string, engine::Steps> allSequences() { return {}; }

std::vector<std::string> allRequiredNames() {
  std::vector<std::string> names = {"openPanel", "mutebtn", "unmutebtn"};
  append(names, inventoryNames());
  return names;
}

} // namespace game
