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

// A checker turns one dial of one array and then tests its lock. Each dial
// of the array has its button: the prefix and the dial's number, from 1.
struct CheckerSpec {
  const char* name; // "RRNumbers"
  DialArray array;
  int step; // +1 or -1
  LockId lock;
  const char* buttons; // "Pushr": Pushr1 .. Pushr4 turn the rose lock's four dials
};

const std::vector<LockSpec>& lockSpecs();
const std::vector<CheckerSpec>& checkerSpecs();

// The dial buttons, made from the checkers: Pushr1..Pushr4 and the others,
// each turning its dial and then playing Click.
std::vector<engine::Operation> dialOperations();
std::unordered_map<std::string, engine::Steps> lockSequences();
std::vector<std::string> lockNames();

} // namespace game
