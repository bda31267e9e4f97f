#pragma once
// Fades the opening story's text in: from transparent, a little more opaque
// every frame.
#include "game/behaviours/frame_fade.h"

namespace game {

class OpenText : public FrameFade<OpenText, FadeTarget::Text> {
public:
  static constexpr const char* kClass = "OpenText";
  const char* className() const override { return kClass; }
};

} // namespace game
