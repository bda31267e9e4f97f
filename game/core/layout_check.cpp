/*
 * Measures each button and toggle by its size times its world scale and appends a message for
 * those that are too small. The object's picture name decides which of the two minimum sides
 * applies.
 */
#include "game/core/layout_check.h"

#include <algorithm>
#include <cmath>

namespace game {

bool isNavigationPicture(std::string_view picture) {
  const size_t slash = picture.rfind('/');
  const std::string_view base = slash == std::string_view::npos ? picture : picture.substr(slash + 1);
  for (std::string_view word : {"ui_left", "ui_right", "ui_back", "ui_up", "close", "prev", "next"})
    if (base.find(word) != std::string_view::npos) return true;
  // The word back counts only whole or set off by an underscore at either end, so back_2 matches
  // but background does not.
  return base == "back" || base.starts_with("back_") || base.ends_with("_back");
}

void checkTapTargets(const engine::Scene& scene, std::vector<std::string>& problems) {
  for (size_t i = 1; i < scene.objects.size(); ++i) {
    const engine::Object& o = scene.objects[i];
    if (!o.button && !o.toggle) continue;
    const auto id = static_cast<engine::ObjId>(i);
    const engine::WorldTransform w = scene.world(id);
    // A mirrored object has a negative scale, which without abs would always look too small.
    const float width = std::abs(o.size.x * w.scale.x), height = std::abs(o.size.y * w.scale.y);
    const float side = std::min(width, height);
    const bool navigation = o.image && isNavigationPicture(o.image->picture);
    const float need = navigation ? kMinNavigationSide : kMinTapSide;
    // The small allowance absorbs float rounding: 59.995 passes a need of 60, 59.9 does not.
    if (side + 0.01f >= need) continue;
    auto px = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    problems.push_back(o.file + ": " + scene.path(id) + ": " +
                       (navigation ? "an arrow, back or close button" : "a tap target") + " of " + px(width) +
                       " x " + px(height) + " px is under " + px(need) + " px on its shorter side");
  }
}

} // namespace game
