#pragma once
// The ending's two fades.
//
// Endfade fades a picture in frame by frame: on each frame its colour gets
// the alpha `alfa`, which then grows by `speed`, without bound (above 1 it
// draws fully opaque), until `orikaesi` freezes it.
//
// Fadein fades a sprite in by steps when asked (startFading): 0.05, 0.10, ...
// every 0.05 seconds while the single-precision sum stays at most 1, which
// leaves the sprite at about 0.95 after 19 steps.
#include <vector>

#include "engine/controller.h"
#include "game/behaviours/frame_fade.h"

namespace game {

// Fades a picture of the ending in, frame by frame.
class Endfade : public FrameFade<Endfade, FadeTarget::Image> {
public:
  static constexpr const char* kClass = "Endfade";
  Endfade() { speed = 0.005f; }
  const char* className() const override { return kClass; }
};

class Fadein : public engine::ControllerBase<Fadein> {
public:
  static constexpr const char* kClass = "Fadein";
  const char* className() const override { return kClass; }
  const engine::OperationTable& operations() const override;
  void validate(const engine::Scene& scene, std::vector<std::string>& problems) const override;
  void start() override;

  void startFading();
  // One turn of a running fade: set the alpha, wait, add to it.
  void fadeStep(int fade);
  void fadeNext(int fade);

  // The current alpha of every fade started, each its own sequence.
  std::vector<float> fades;
};

} // namespace game
