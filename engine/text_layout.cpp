#include "engine/text_layout.h"

#include "engine/internal/json_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr char32_t kMark = 0x200B;
constexpr char32_t kReplacement = 0xFFFD;

// Decodes UTF-8; each malformed sequence becomes one U+FFFD.
std::u32string decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits tell how many continuation bytes follow: 110 one, 1110 two, 11110
    // three. -1 stands for a byte that cannot lead, such as a stray continuation byte.
    const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // Checking the length first keeps the reads below inside the text; a sequence cut off by the
    // end counts as malformed.
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cb >> 6) != 2) ok = false;
      c = (c << 6) | (cb & 0x3F);
    }
    if (ok && (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
    if (!ok) { // one replacement for the lead byte and the continuation bytes after it
      out.push_back(kReplacement);
      // j starts past the lead byte, so decoding moves on whatever the input. E3 81 followed by
      // "a" skips two bytes for one U+FFFD, and the "a" is then read by itself.
      size_t j = i + 1;
      while (j < s.size() && j <= i + static_cast<size_t>(std::max(extra, 0)) &&
             (static_cast<unsigned char>(s[j]) >> 6) == 2)
        ++j;
      i = j;
      continue;
    }
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

void encode(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// U+3000, the full-width space, also lies in isJapanese's range, so placeBefore has to test for
// spaces first.
bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Characters set in the Japanese way: any two may be parted by a line break
// (the rules below aside). Everything else joins its neighbours into words.
bool isJapanese(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Katakana and the long-vowel mark: loanwords, kept whole like Latin words.
bool isKatakana(char32_t c) {
  // The middle dot U+30FB is left out between the first two ranges, so an unmarked paragraph may
  // break after it, while noStart keeps it off the start of a line.
  return (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
         (c >= 0xFF66 && c <= 0xFF9F);
}

// No line starts with these: closing brackets and stops, small kana, the
// long-vowel and repetition marks, and their half-width and Latin forms.
bool noStart(char32_t c) {
  static constexpr std::u32string_view kList =
      U"。、．，・：；？！ー」』）】〕〉》〙〗〟’”々〻ゝゞヽヾ"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
      U"！），．：；？］｝｡｣､･ｰｧｨｩｪｫｬｭｮｯ"
      U").,!?:;]}%…‥";
  return kList.find(c) != std::u32string_view::npos;
}

// No line ends with these: opening brackets.
bool noEnd(char32_t c) {
  static constexpr std::u32string_view kList = U"「『（【〔〈《〘〖〝‘“（［｛｢([{";
  return kList.find(c) != std::u32string_view::npos;
}

// Japanese punctuation after which a marked paragraph may break without a mark.
bool closesPhrase(char32_t c) {
  static constexpr std::u32string_view kList = U"。、，．！？」』）】〕〉》！？）";
  return kList.find(c) != std::u32string_view::npos;
}

// How good a place between two characters is for a line break.
enum class Tier { Never, Forced, Fallback, Good };

// Marks are not glyphs of their own: layoutText drops them and sets the flag on the next
// character, so indices count only characters and spaces.
struct Glyph {
  char32_t c;
  float advance;
  bool markBefore = false; // a break mark stood just before it
};

// Good and Never come with no fault; Fallback and Forced name the one that breaking here would
// commit.
struct Place {
  Tier tier = Tier::Never;
  BreakFault fault = BreakFault::None; // what breaking here would break
};

// The place before glyph i (0 < i < n) of a paragraph.
Place placeBefore(const std::vector<Glyph>& g, size_t i, bool marked) {
  const char32_t a = g[i - 1].c, b = g[i].c;
  if (isSpace(b)) return {Tier::Never, BreakFault::None}; // break after the spaces, not before
  // The last character drawn before the break (spaces there are dropped).
  size_t last = i - 1;
  while (last > 0 && isSpace(g[last].c)) --last;
  // Looking past the spaces matters for "( a": the break would follow the space, but the line as
  // drawn would end with the bracket.
  const char32_t before = g[last].c;
  BreakFault rule = BreakFault::None;
  if (noStart(b))
    rule = BreakFault::StartsWithClosing;
  else if (noEnd(before) && !isSpace(before))
    rule = BreakFault::EndsWithOpening;

  Tier natural = Tier::Never;
  BreakFault inside = BreakFault::None;
  if (isSpace(a)) {
    natural = Tier::Good;
  } else if (g[i].markBefore) {
    // Tested before the word rule, so a mark allows a break even inside a katakana or Latin word.
    natural = Tier::Good;
  } else if ((isKatakana(a) && isKatakana(b)) || (!isJapanese(a) && !isJapanese(b))) {
    inside = BreakFault::SplitWord;
  } else if (!marked || closesPhrase(a) || noEnd(b)) {
    // At least one of the two is Japanese here. Without marks they may part; with marks only after
    // closing punctuation or before an opening bracket.
    natural = Tier::Good;
  } else {
    natural = Tier::Fallback;
    inside = BreakFault::SplitPhrase;
  }
  if (natural == Tier::Never) return {Tier::Forced, inside};
  // A start or end rule pulls even a space or a mark down to Forced: a mark just before 。 gives no
  // good break.
  if (rule != BreakFault::None) return {Tier::Forced, rule};
  return {natural, inside};
}

float widthOf(const std::vector<Glyph>& g, size_t from, size_t to) {
  while (to > from && isSpace(g[to - 1].c)) --to; // spaces at a break are not drawn
  float w = 0;
  for (size_t k = from; k < to; ++k) w += g[k].advance;
  return w;
}

// With trimEnd false, as for a paragraph's last line, trailing spaces stay in the text; the width
// leaves them out either way.
TextLine makeLine(const std::vector<Glyph>& g, size_t from, size_t to, bool trimEnd) {
  TextLine line;
  size_t end = to;
  if (trimEnd)
    while (end > from && isSpace(g[end - 1].c)) --end;
  for (size_t k = from; k < end; ++k) encode(g[k].c, line.text);
  line.width = widthOf(g, from, to);
  return line;
}

// Each turn of the outer loop makes one line from start up to `at`, and the last takes what is
// left. An empty paragraph still gives one empty line, which layoutText needs because it writes to
// out.lines.back() after each call.
void layoutParagraph(const std::vector<Glyph>& g, bool marked, float maxWidth, TextLayout& out) {
  size_t start = 0;
  const size_t n = g.size();
  while (true) {
    // The best place to end this line: the last one of the best tier that fits.
    size_t best[4] = {0, 0, 0, 0};
    // Both arrays are indexed by Tier. A place lies past start, so 0 can mean that none was found;
    // a later place overwrites an earlier one of its tier.
    BreakFault bestFault[4] = {};
    float w = 0;
    size_t k = start;
    bool overflow = false;
    for (; k < n; ++k) {
      if (k > start) {
        // The gap is noted before glyph k's width is added, so it still counts when k is the one
        // that overflows: what stands before it fits.
        const Place p = placeBefore(g, k, marked);
        if (p.tier != Tier::Never) {
          best[static_cast<int>(p.tier)] = k;
          bestFault[static_cast<int>(p.tier)] = p.fault;
        }
      }
      w += g[k].advance;
      // Spaces may run past the edge, as they are dropped at a break. The line's first glyph is
      // exempt, so one wider than the box still gets a line and start moves on; otherwise the
      // outer loop would not end.
      if (maxWidth > 0 && !isSpace(g[k].c) && w > maxWidth + 1e-3f && k > start) {
        overflow = true;
        break;
      }
    }
    if (!overflow) {
      // The end stays Text here until layoutText overwrites it with how the paragraph really
      // ended.
      TextLine line = makeLine(g, start, n, false);
      line.marked = marked;
      out.lines.push_back(std::move(line));
      return;
    }
    size_t at = 0;
    BreakFault fault = BreakFault::None;
    // A better tier wins even when it leaves a shorter line. With letters 1 wide, spaces 0.5 and a
    // width of 5, "ab cdefg" overflows at "e"; the good place before "c" beats the forced one
    // before "e", giving "ab" and "cdefg".
    for (Tier t : {Tier::Good, Tier::Fallback, Tier::Forced})
      if (best[static_cast<int>(t)] > start) {
        at = best[static_cast<int>(t)];
        fault = bestFault[static_cast<int>(t)];
        break;
      }
    if (at == 0) { // not even a forced place before the overflow: break before it
      at = k;
      fault = placeBefore(g, k, marked).fault;
    }
    TextLine line = makeLine(g, start, at, true);
    line.end = TextLine::End::Wrapped;
    line.fault = fault;
    line.marked = marked;
    out.lines.push_back(std::move(line));
    start = at;
  }
}

} // namespace

std::optional<FontMetrics> FontMetrics::parse(std::string_view text, std::string& error) {
  // Read at the first text a window draws: the engine's own reader, a
  // table of some 2,000 runs read in one pass.
  JsonDoc doc;
  if (!doc.parse(std::string(text), kLimits, error)) return std::nullopt;
  const JsonValue j = doc.root();
  if (!j.isObject()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  // A number with no fractional part, from `minimum` to `maximum`.
  auto whole = [](JsonValue v, double minimum, double maximum) {
    return v.isNumber() && v.number() >= minimum && v.number() <= maximum &&
           std::floor(v.number()) == v.number();
  };
  FontMetrics m;
  auto integer = [&](const char* key, int& into, int minimum) {
    const JsonValue v = j.get(key);
    if (!whole(v, minimum, std::numeric_limits<int>::max())) {
      error = std::string("\"") + key + "\" must be a whole number of at least " + std::to_string(minimum);
      return false;
    }
    into = static_cast<int>(v.number());
    return true;
  };
  if (!integer("unitsPerEm", m.unitsPerEm_, 1) || !integer("ascender", m.ascender_, 0) ||
      !integer("descender", m.descender_, 0) || !integer("lineGap", m.lineGap_, 0) ||
      !integer("missing", m.missing_, 0))
    return std::nullopt;
  const JsonValue advances = j.get("advances");
  if (!advances.isArray()) {
    error = "\"advances\" must be a list of [first, last, advance]";
    return std::nullopt;
  }
  m.runs_.reserve(advances.size());
  char32_t previous = 0;
  for (const JsonValue r : advances) {
    if (!r.isArray() || r.size() != 3 || !whole(r[0], 0, 0x10FFFF) || !whole(r[1], 0, 0x10FFFF) ||
        !whole(r[2], 0, std::numeric_limits<int>::max()) || r[0].number() > r[1].number()) {
      error = "advances: " + r.dump() + " is not [first, last, advance] with first <= last";
      return std::nullopt;
    }
    const Run run{static_cast<char32_t>(r[0].number()), static_cast<char32_t>(r[1].number()),
                  static_cast<int>(r[2].number())};
    if (!m.runs_.empty() && run.first <= previous) {
      error = "advances: " + r.dump() + " is out of order or overlaps the run before";
      return std::nullopt;
    }
    previous = run.last;
    m.runs_.push_back(run);
  }
  return m;
}

FontMetrics FontMetrics::uniform() {
  FontMetrics m;
  m.runs_ = {{U' ', U' ', 500}};
  return m;
}

float FontMetrics::advance(char32_t c, float size) const {
  if (c == kMark || c == U'\n' || c == U'\r') return 0;
  if (c == U'\t') c = U' ';
  // Finds the first run that starts past c, so only the run before it can hold c. With runs 32-126
  // and 160-255, 130 leads back to the first, which ends too early, and missing_ is used.
  auto it =
      std::upper_bound(runs_.begin(), runs_.end(), c, [](char32_t v, const Run& r) { return v < r.first; });
  int units = missing_;
  if (it != runs_.begin() && c <= std::prev(it)->last) units = std::prev(it)->advance;
  return static_cast<float>(units) * size / static_cast<float>(unitsPerEm_);
}

float FontMetrics::lineHeight(float size) const {
  return static_cast<float>(ascender_ + descender_ + lineGap_) * size / static_cast<float>(unitsPerEm_);
}

bool hasJapanese(std::string_view utf8) {
  const std::u32string text = decode(utf8);
  return std::any_of(text.begin(), text.end(), isJapanese);
}

TextLayout layoutText(const FontMetrics& font, std::string_view utf8, float size, float maxWidth) {
  TextLayout out;
  const std::u32string text = decode(utf8);
  std::vector<Glyph> paragraph;
  bool marked = false, pendingMark = false;
  auto flush = [&](TextLine::End end) {
    layoutParagraph(paragraph, marked, maxWidth, out);
    out.lines.back().end = end;
    paragraph.clear();
    // Marks count for their own paragraph; one just before a line break must not pass to the next
    // paragraph's first character.
    marked = pendingMark = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    // The "\n" that follows ends the paragraph, so "\r\n" gives one break, not two.
    if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') continue;
    if (c == U'\n' || c == U'\r') {
      flush(TextLine::End::Newline);
      continue;
    }
    if (c == kMark || c == 0xFEFF) {
      // A mark late in a paragraph changes how its beginning may break, so no line is made before
      // flush has the whole paragraph.
      marked = marked || c == kMark;
      pendingMark = c == kMark;
      continue;
    }
    paragraph.push_back({c, font.advance(c, size), pendingMark});
    pendingMark = false;
  }
  // What follows the last newline is a paragraph even when empty: "" gives one empty line and
  // "a\n" gives two lines.
  flush(TextLine::End::Text);
  for (const TextLine& l : out.lines) out.width = std::max(out.width, l.width);
  out.height = static_cast<float>(out.lines.size()) * font.lineHeight(size);
  return out;
}

} // namespace engine
