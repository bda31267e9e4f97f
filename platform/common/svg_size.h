#pragma once
// The natural size of an SVG picture, read from its root element's width and
// height (or, without them, its viewBox), so a renderer knows a picture's
// proportions without rasterising it first.
#include <optional>
#include <string_view>

namespace platform {

struct SvgSize {
  int width = 0, height = 0;
};

// Nothing when the text has no <svg> element or it gives no usable size;
// units other than plain numbers or "px" count as unusable.
std::optional<SvgSize> svgSize(std::string_view svg);

} // namespace platform
