#pragma once
// Line breaking for the game's texts, in English and Japanese, from a table
// of the font's advance widths (data/fonts/metrics.json, written by
// tools/fonts/make_metrics.py). Every back-end draws the lines this returns,
// so the headless check, the desktop window and the browser break alike.
//
// The rules:
// - an explicit line break ("\n") is kept;
// - Latin words and numbers break only at spaces, never inside;
// - a run of katakana (テーブル, フルーツ, メモ) is one word, never cut;
// - between other Japanese characters a line may break, except that no line
//   starts with a closing or small character (。、」ー ゃ ッ and the like) and
//   no line ends with an opening bracket;
// - a zero-width space (U+200B) marks where a line may break. It is never
//   drawn. In a paragraph that has marks, Japanese text breaks only at the
//   marks, at spaces, after its commas, stops and closing brackets and
//   before its opening brackets; only a phrase too long for a line is broken
//   elsewhere.
// Where no break keeps the rules, the layout breaks anyway and says which
// rule it broke (the scene-data check reports it).
#include <optional>
#include <string>

#include "engine/json_text.h"
#include <string_view>
#include <vector>

namespace engine {

class FontMetrics {
public:
  // Bounds of the table's file: far beyond what a font needs.
  static constexpr JsonLimits kLimits{1u << 20, 8, 100000};
  // Parses the table; on failure says why in `error`.
  static std::optional<FontMetrics> parse(std::string_view json, std::string& error);
  // A font where every character is one em wide and a space half an em (for
  // tests and as a last resort when the table is missing).
  static FontMetrics uniform();

  // A character's advance at a font size, in the units of the size.
  float advance(char32_t c, float size) const;
  // From one line's top to the next line's top.
  float lineHeight(float size) const;

private:
  struct Run {
    char32_t first, last;
    int advance;
  };
  std::vector<Run> runs_; // sorted, not overlapping
  int unitsPerEm_ = 1000;
  int ascender_ = 1000, descender_ = 0, lineGap_ = 0;
  int missing_ = 1000;
};

// A rule a line break had to break because no allowed break fitted.
enum class BreakFault {
  None,
  SplitWord,         // inside a Latin word, a number or a katakana word
  StartsWithClosing, // the next line starts with a closing or small character
  EndsWithOpening,   // the line ends with an opening bracket
  SplitPhrase,       // between two break marks, where no mark fitted
};

struct TextLine {
  std::string text; // what is drawn: no break marks, no spaces at the break
  float width = 0;  // in the units of the font size
  // How the line ends: Wrapped lines were broken to fit the width.
  enum class End { Text, Newline, Wrapped } end = End::Text;
  BreakFault fault = BreakFault::None; // of the break after this line
  bool marked = false;                 // its paragraph has break marks
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;  // the widest line
  float height = 0; // lines x line height
};

// Lays `utf8` out at font size `size` into lines no wider than `maxWidth`
// (0 or less: only explicit breaks). Widths are in the units of the size.
TextLayout layoutText(const FontMetrics& font, std::string_view utf8, float size, float maxWidth);

// Whether the text holds characters set in the Japanese way (kana, kanji,
// Japanese punctuation and full-width forms).
bool hasJapanese(std::string_view utf8);

// The zero-width space that marks a break point, as UTF-8.
inline constexpr std::string_view kBreakMark = "\xE2\x80\x8B";

} // namespace engine
