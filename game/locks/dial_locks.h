#pragma once
// The seven dial locks, described by data: which value arrays a lock tests,
// its answer, the key it waits for, and what its opening does. One checker
// serves them all.
#include <vector>

#include "engine/controller.h"
#include "game/locks/dial_arrays.h"

namespace game {

enum LockId { RoseLock, KitchenLock, TeaLock, BagLock, TeethLock, ClockLock, GlassLock, kLockCount };

struct LockSpec {
  const char* name;
  std::vector<DialArray> arrays;        // tested together, in this order
  std::vector<std::vector<int>> answer; // one row per array, dial 1 first
  const char* prerequisite;             // the key the lock waits for, or nullptr
  engine::Steps opening;                // in order; ends with the lock's key
};

// A checker turns one dial of one array and then tests its lock.
struct CheckerSpec {
  const char* name; // "RRNumbers"
  DialArray array;
  int step; // +1 or -1
  LockId lock;
};

const std::vector<LockSpec>& lockSpecs();
const std::vector<CheckerSpec>& checkerSpecs();

// The dial buttons: Pushr1..Pushr4 and the others, each calling its checker
// with the dial's index and then playing Click.
std::vector<engine::Operation> dialOperations();
std::unordered_map<std::string, engine::Steps> lockSequences();
std::vector<std::string> lockNames();

} // namespace game
