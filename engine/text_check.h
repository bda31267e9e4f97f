#pragma once
// What is wrong with one text in its box: lines that had to break a rule,
// lines wider than the box, more lines than the box is tall, and wrapped
// Japanese paragraphs without break marks. Each problem is one sentence that
// says what to fix.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/text_layout.h"

namespace engine {

// `box` is the text object's size (a width of 0: no wrapping; a height of 0:
// no limit).
std::vector<std::string> textProblems(const FontMetrics& font, std::string_view text, float size, Vec2 box);

} // namespace engine
