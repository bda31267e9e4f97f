/*
 * Lays a text out with layoutText and turns what the layout recorded about its lines into
 * sentences for whoever edits the text. One pass over the lines reports bad breaks and overwide
 * lines as it meets them and, at a paragraph's last line, a wrapped Japanese paragraph without
 * marks. The height is judged once, after that pass. An empty result means that none of these
 * checks had anything to report.
 */
#include "engine/text_check.h"

#include <cmath>
#include <sstream>

namespace engine {
namespace {

// Slack for rounding: a text may touch its box's edge.
constexpr float kSlack = 0.5f;

// Up to n characters from the end or the start of a UTF-8 line.
std::string tail(const std::string& s, size_t n) {
  // Counts only bytes that are not continuation bytes (10xxxxxx), so valid text is cut at a
  // character's first byte. With n = 2, "aあい" stops at i = 1 and gives "…あい".
  size_t i = s.size(), count = 0;
  while (i > 0 && count < n) {
    --i;
    if ((static_cast<unsigned char>(s[i]) >> 6) != 2) ++count;
  }
  return (i > 0 ? "…" : "") + s.substr(i);
}

std::string head(const std::string& s, size_t n) {
  size_t i = 0, count = 0;
  // The loop leaves at the first byte of character n + 1, so the continuation bytes of character n
  // are still taken in.
  while (i < s.size() && count <= n) {
    if ((static_cast<unsigned char>(s[i]) >> 6) != 2 && ++count > n) break;
    ++i;
  }
  return s.substr(0, i) + (i < s.size() ? "…" : "");
}

std::string px(float v) {
  std::ostringstream s;
  s << std::lround(v) << " px";
  return s.str();
}

} // namespace

std::vector<std::string> textProblems(const FontMetrics& font, std::string_view text, float size, Vec2 box) {
  std::vector<std::string> out;
  const TextLayout layout = layoutText(font, text, size, box.x);
  const auto& lines = layout.lines;
  const char* mark = "put a break mark (U+200B)";
  size_t paragraphStart = 0;
  int paragraph = 1;
  for (size_t i = 0; i < lines.size(); ++i) {
    const TextLine& l = lines[i];
    const std::string n = std::to_string(i + 1);
    if (l.end == TextLine::End::Wrapped && i + 1 < lines.size()) {
      const std::string at = " (\"" + tail(l.text, 6) + "\" | \"" + head(lines[i + 1].text, 6) + "\")";
      switch (l.fault) {
      case BreakFault::SplitWord:
        out.push_back("line " + n + " cuts a word" + at + ": " + mark +
                      " before the word, shorten the text or widen the box");
        break;
      case BreakFault::StartsWithClosing:
        out.push_back("line " + std::to_string(i + 2) + " starts with a closing or small character" + at +
                      ": " + mark + " a few characters earlier, or shorten the text");
        break;
      case BreakFault::EndsWithOpening:
        out.push_back("line " + n + " ends with an opening bracket" + at + ": " + mark +
                      " before the bracket, or shorten the text");
        break;
      case BreakFault::SplitPhrase:
        out.push_back("line " + n + " breaks inside a phrase" + at + ", where no break mark fits: " + mark +
                      " inside that phrase");
        break;
      case BreakFault::None:
        break;
      }
    }
    if (box.x > 0 && l.width > box.x + kSlack)
      out.push_back("line " + n + " is " + px(l.width) + " wide, the box " + px(box.x) +
                    ": shorten it or widen the box");
    if (l.end != TextLine::End::Wrapped) { // the paragraph ends here
      // The layout gives all lines of a paragraph the same marked flag, so the last line's flag
      // speaks for the whole.
      bool wrapped = i > paragraphStart, japanese = false;
      for (size_t k = paragraphStart; k <= i; ++k) japanese = japanese || hasJapanese(lines[k].text);
      if (wrapped && japanese && !l.marked)
        out.push_back("paragraph " + std::to_string(paragraph) + " (\"" +
                      head(lines[paragraphStart].text, 8) + "\") wraps but has no break marks: " + mark +
                      " between its phrases, so that lines break between words");
      paragraphStart = i + 1;
      ++paragraph;
    }
  }
  // The lines' ink: every line's height but the last, whose glyphs take one em.
  const float ink = layout.height - font.lineHeight(size) + size;
  // Three lines of height 24 at size 20 need 72 - 24 + 20 = 68, so a box 67.5 tall still passes
  // with the slack.
  if (box.y > 0 && ink > box.y + kSlack) {
    std::ostringstream s;
    s << lines.size() << (lines.size() == 1 ? " line" : " lines") << " at size " << size << " need "
      << px(ink) << ", the box is " << px(box.y)
      << " tall: shorten the text, make it smaller or the box taller";
    out.push_back(s.str());
  }
  return out;
}

} // namespace engine
