#pragma once
// Tap targets a finger can hit, checked over the scene data by
// `cafe-escape check`: every button and toggle at least 60 px on its shorter
// side, and the ways around (turn arrows, back, page and close buttons) at
// least 88 px, measured as drawn on the 720 x 1280 screen.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene.h"

namespace game {

inline constexpr float kMinTapSide = 60;
inline constexpr float kMinNavigationSide = 88;

// Whether a button with this picture is a way around: a turn or page arrow,
// a back or a close button (told by the picture's name: ui_left, ui_back,
// close, prev, next and the like). A lock's dial arrows are plain targets.
bool isNavigationPicture(std::string_view picture);

// Appends "file: object/path: ..." for every tap target that is too small.
void checkTapTargets(const engine::Scene& scene, std::vector<std::string>& problems);

} // namespace game
