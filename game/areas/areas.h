#pragma once
// Shared by the area units: the object names that the rows their functions
// run refer to, for the scene check.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/controller.h"

namespace game {

inline std::vector<std::string> namesIn(std::initializer_list<const engine::Steps*> tables) {
  std::vector<std::string> names;
  for (const engine::Steps* steps : tables)
    for (const engine::Step& s : *steps)
      if (s.kind == engine::StepKind::Show || s.kind == engine::StepKind::Hide ||
          s.kind == engine::StepKind::PlayClip)
        names.push_back(s.name);
  return names;
}

} // namespace game
