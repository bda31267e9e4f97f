/*
 * Finds the svg start tag by plain string search, without an XML parser, and takes its size from
 * width and height or else from viewBox. The tag's text goes to attribute(), width and height
 * values go on to length(), and pixels() turns the result into whole pixels. Input that gives no
 * usable size ends in an empty optional.
 */
#include "platform/common/svg_size.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

// The value of attribute `name` inside the tag text, or nothing.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
  // Searches on after a hit that is only part of another name, such as the width in stroke-width.
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // A whole attribute name: preceded by white space, followed by '='.
    if (at == 0 || !(tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r'))
      continue;
    std::size_t p = at + name.size();
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return std::nullopt;
    const char quote = tag[p];
    const std::size_t end = tag.find(quote, p + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(p + 1, end - p - 1);
  }
  return std::nullopt;
}

// A length in user units: a number, optionally followed by "px".
std::optional<double> length(std::string_view v) {
  const std::string s(v);
  char* end = nullptr;
  const double d = std::strtod(s.c_str(), &end);
  // Points into s, so s must outlive it. For "12px" it is "px"; for "50%" it is "%", which is
  // refused below.
  std::string_view rest(end);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
  if (end == s.c_str() || !(rest.empty() || rest == "px") || !std::isfinite(d) || d <= 0) return std::nullopt;
  return d;
}

// Rounds up, so 100.2 gives 101, while the 1e-6 keeps noise such as 100.0000001 at 100.
int pixels(double d) { return static_cast<int>(std::lround(std::ceil(d - 1e-6))); }

} // namespace

std::optional<SvgSize> svgSize(std::string_view svg) {
  std::size_t open = svg.find("<svg");
  while (open != std::string_view::npos && open + 4 < svg.size() &&
         !std::isspace(static_cast<unsigned char>(svg[open + 4])))
    open = svg.find("<svg", open + 1);
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t close = svg.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view tag = svg.substr(open + 4, close - open - 4);

  const auto w = attribute(tag, "width"), h = attribute(tag, "height");
  if (w && h) {
    const auto wl = length(*w), hl = length(*h);
    if (wl && hl && *wl < 1e6 && *hl < 1e6) return SvgSize{pixels(*wl), pixels(*hl)};
    // Both attributes are there but unusable, such as 100%: the viewBox is not tried.
    return std::nullopt;
  }
  if (const auto box = attribute(tag, "viewBox")) {
    double v[4];
    std::string s(*box);
    for (char& c : s)
      if (c == ',') c = ' ';
    const char* p = s.c_str();
    for (double& x : v) {
      char* end = nullptr;
      x = std::strtod(p, &end);
      // Fewer than four numbers; "0,0,24,16" passes and gives 24 by 16.
      if (end == p) return std::nullopt;
      p = end;
    }
    if (std::isfinite(v[2]) && std::isfinite(v[3]) && v[2] > 0 && v[3] > 0 && v[2] < 1e6 && v[3] < 1e6)
      return SvgSize{pixels(v[2]), pixels(v[3])};
  }
  return std::nullopt;
}

} // namespace platform
