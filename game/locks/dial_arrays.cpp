/*
 * Holds one constant table, built on the first call and then shared by reference, whose rows are
 * indexed by DialArray. The length of a row's start list also sets its number of dials: the rose
 * row has four zeros, so dialOperations makes four buttons for it.
 */
#include "game/locks/dial_arrays.h"

namespace game {

const std::array<DialArrayInfo, kDialArrayCount>& dialArrays() {
  static const std::array<DialArrayInfo, kDialArrayCount> arrays = {{
      {"roLock", "roLockpicture", 8, {0, 0, 0, 0}},
      {"KiLock", "kiLockpicture", 26, {0, 0, 0, 0, 0, 0, 0}},
      {"TeaLock", "TeaLockpicture", 5, {0, 0, 0, 0, 0}},
      {"TALock", "TALockpicture", 3, {0}},
      {"TBLock", "TBLockpicture", 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"TCLock", "TCLockpicture", 3, {0}},
      {"BGLock", "BGLockpicture", 6, {0}},
      {"BGBLock", "BGBLockpicture", 6, {1}},
      {"BGCLock", "BGCLockpicture", 6, {2}},
      {"BGDLock", "BGDLockpicture", 6, {3}},
      {"BGELock", "BGELockpicture", 6, {4}},
      {"BGFLock", "BGFLockpicture", 6, {5}},
      {"GLock", "GLockpicture", 4, {0, 0, 0, 0, 0, 0}},
      {"CLock", "CLockpicture", 10, {1, 0, 9, 9}},
  }};
  return arrays;
}

} // namespace game
