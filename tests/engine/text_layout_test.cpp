// Line breaking in both languages, with the game's own font table: each case
// is a text at a font size in a box width, and the lines it must give.
#include <gtest/gtest.h>

#include "engine/loader.h"
#include "engine/text_check.h"
#include "engine/text_layout.h"
#include "platform/common/folder_assets.h"

namespace {

using engine::BreakFault;

// Loads the table on first use and keeps it for the whole run. A failed load marks the running
// test as failed and falls back to uniform metrics, so the other tests still have a font to call
// instead of reading an empty result.
const engine::FontMetrics& font() {
  static const engine::FontMetrics metrics = [] {
    std::string error;
    auto m = engine::loadFontMetrics(platform::FolderAssets(CAFE_DATA_DIR), error);
    if (!m) ADD_FAILURE() << error;
    return m ? *m : engine::FontMetrics::uniform();
  }();
  return metrics;
}

struct Case {
  const char* what;
  const char* text;
  // A width of 0 means no limit: only the newlines in the text break it.
  float size, width;
  std::vector<std::string> lines;
  std::vector<BreakFault> faults = {}; // per line; empty: none anywhere
};

// At size 10 a Japanese character is 10 wide, so a width of 50 holds five.
const Case kCases[] = {
    {"Japanese breaks between any two characters",
     "あいうえおかきくけこ",
     10,
     50,
     {"あいうえお", "かきくけこ"}},
    {"a stop never starts a line: the character before it goes down too",
     "あいうえお。かきく",
     10,
     50,
     {"あいうえ", "お。かきく"}},
    {"a comma never starts a line", "あいうえお、かきく", 10, 50, {"あいうえ", "お、かきく"}},
    {"a small kana never starts a line", "あいうえおっかき", 10, 50, {"あいうえ", "おっかき"}},
    {"a closing bracket never starts a line", "あいう「えお」かき", 10, 60, {"あいう「え", "お」かき"}},
    {"an opening bracket never ends a line", "あいうえ「かき」", 10, 50, {"あいうえ", "「かき」"}},
    {"the repetition mark stays with its kanji", "あいうえ時々です", 10, 50, {"あいうえ", "時々です"}},
    {"half-width stop and small katakana never start a line", "あいうえお｡ｯ", 10, 50, {"あいうえ", "お｡ｯ"}},
    {"a katakana word moves down whole", "これはテーブルです", 10, 60, {"これは", "テーブルです"}},
    {"the long-vowel mark stays in its word", "おいしいフルーツ", 10, 60, {"おいしい", "フルーツ"}},
    {"a short katakana word is not cut either", "あいうえメモ", 10, 50, {"あいうえ", "メモ"}},
    {"numbers are never split", "合計12345円です", 10, 40, {"合計", "12345円", "です"}},
    {"explicit breaks are kept, empty lines too", "あ\n\nい", 10, 0, {"あ", "", "い"}},
    {"a break mark is where a marked paragraph breaks, and is never drawn",
     "ようこそ\u200Bお客さま",
     10,
     60,
     {"ようこそ", "お客さま"}},
    {"the same text without the mark breaks at the width",
     "ようこそお客さま",
     10,
     60,
     {"ようこそお客", "さま"}},
    {"a marked paragraph breaks after its commas without a mark",
     "さようなら、またね\u200Bみんな",
     10,
     70,
     {"さようなら、", "またねみんな"}},
    {"a mark before a stop is not a place to break",
     "あい\u200Bうえ\u200B。かき",
     10,
     40,
     {"あい", "うえ。", "かき"}},
    {"a marked phrase too long for a line is broken anyway, and says so",
     "あいうえおかきくけこさしすせそ\u200Bたちつ",
     10,
     50,
     {"あいうえお", "かきくけこ", "さしすせそ", "たちつ"},
     {BreakFault::SplitPhrase, BreakFault::SplitPhrase, BreakFault::None, BreakFault::None}},
    {"a katakana word wider than the line is cut and says so",
     "テーブル",
     10,
     20,
     {"テー", "ブル"},
     {BreakFault::SplitWord, BreakFault::None}},
    {"English breaks at spaces, and the space is not drawn",
     "The café has closed",
     20,
     150,
     {"The café has", "closed"}},
    {"English keeps every word whole", "Serve each table", 20, 150, {"Serve each", "table"}},
    {"a Latin word wider than the line is cut and says so",
     "mozzarella",
     20,
     60,
     {"mozz", "arella"},
     {BreakFault::SplitWord, BreakFault::None}},
    {"an English text that fits stays one line", "ORDER · TABLE 1", 20, 170, {"ORDER · TABLE 1"}},
    {"a Latin word in Japanese moves down whole", "これはCaprese", 20, 100, {"これは", "Caprese"}},
    {"a number and its counter may part", "1番テーブル", 20, 90, {"1番", "テーブル"}},
};

// Lays out each row of the table and compares the text of the lines, then the fault of each line,
// then its width. The checks are EXPECTs, so one wrong case does not hide the ones after it.
TEST(TextLayout, BreaksByTheRulesOfBothLanguages) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const engine::TextLayout layout = engine::layoutText(font(), c.text, c.size, c.width);
    std::vector<std::string> got;
    for (const engine::TextLine& l : layout.lines) got.push_back(l.text);
    EXPECT_EQ(got, c.lines);
    // Runs over the lines the layout gave, not the lines wanted, so a wrong line count cannot read
    // past the end.
    for (size_t i = 0; i < layout.lines.size(); ++i) {
      // A faults list shorter than the lines counts as None for the rest, which lets most cases
      // leave it out.
      const BreakFault want = i < c.faults.size() ? c.faults[i] : BreakFault::None;
      EXPECT_EQ(layout.lines[i].fault, want) << "line " << i + 1;
      // Only a line without a fault is held to the width. The limit itself is allowed: five
      // Japanese characters at size 10 measure 50 and fit a box of 50.
      if (c.width > 0 && layout.lines[i].fault == BreakFault::None) {
        EXPECT_LE(layout.lines[i].width, c.width) << "line " << i + 1;
      }
    }
  }
}

TEST(TextLayout, MeasuresWithTheFontTable) {
  // Noto Sans CJK: a Japanese character is one em, a line 1.448 em.
  EXPECT_FLOAT_EQ(font().advance(U'テ', 28), 28);
  // At size 1000 the result reads as thousandths of an em, so the Latin A is 0.608 em wide.
  EXPECT_FLOAT_EQ(font().advance(U'A', 1000), 608);
  // The break mark has no width, so a marked text measures the same as the unmarked one.
  EXPECT_FLOAT_EQ(font().advance(0x200B, 28), 0);
  EXPECT_FLOAT_EQ(font().lineHeight(10), 14.48f);
  const engine::TextLayout l = engine::layoutText(font(), "テーブル\nA", 10, 0);
  // The layout is as wide as its widest line: four characters of 10 give 40, while the A below
  // them is only about 6.
  EXPECT_FLOAT_EQ(l.width, 40);
  EXPECT_FLOAT_EQ(l.height, 2 * 14.48f);
  // Each line records what ended it: the first stopped at the newline, the last at the end of the
  // text.
  EXPECT_EQ(l.lines[0].end, engine::TextLine::End::Newline);
  EXPECT_EQ(l.lines[1].end, engine::TextLine::End::Text);
}

// Two kinds of bad input: text that is not valid UTF-8, and font tables that break one rule each.
// The text must still give a line, and the tables must be refused with a reason.
TEST(TextLayout, MalformedTextAndTablesFailSafely) {
  // A broken byte sequence is drawn as one replacement character, not read past.
  const engine::TextLayout l = engine::layoutText(font(), std::string("a\xE3\x81", 3), 10, 0);
  // Stops here on a wrong count, because the next check reads the first line.
  ASSERT_EQ(l.lines.size(), 1u);
  // E3 opens a three-byte character and 81 continues it, but the third byte is absent. The two
  // bytes together become a single U+FFFD, written EF BF BD, and the a before them is kept.
  EXPECT_EQ(l.lines[0].text, "a\xEF\xBF\xBD");

  // The error column is a fragment the message must contain, not the whole message. In the last
  // two tables the range 5 to 4 runs backwards, and the range 7 to 8 lies inside 5 to 9.
  const struct {
    const char* json;
    const char* error;
  } bad[] = {
      {"[]", "not a JSON object"},
      {R"({"unitsPerEm":0,"ascender":1,"descender":1,"lineGap":0,"missing":1,"advances":[]})", "unitsPerEm"},
      {R"({"unitsPerEm":1000,"ascender":1,"descender":1,"lineGap":0,"missing":1})", "advances"},
      {R"({"unitsPerEm":1000,"ascender":1,"descender":1,"lineGap":0,"missing":1,"advances":[[5,4,1]]})",
       "first <= last"},
      {R"({"unitsPerEm":1000,"ascender":1,"descender":1,"lineGap":0,"missing":1,"advances":[[5,9,1],[7,8,1]]})",
       "overlaps"},
  };
  for (const auto& b : bad) {
    // Fresh for each table, so a message left by the one before cannot satisfy the search.
    std::string error;
    EXPECT_FALSE(engine::FontMetrics::parse(b.json, error)) << b.json;
    EXPECT_NE(error.find(b.error), std::string::npos) << error;
  }
}

} // namespace

namespace {

// The scene-data check's findings for one text, by the words that say what
// is wrong; an empty want: no finding.
TEST(TextCheck, SaysWhatIsWrongAndWhatToDo) {
  const struct {
    const char* what;
    const char* text;
    float size;
    // Width, then height. A box of 60 by 40 at size 10 takes six Japanese characters to a line, so
    // the eight of the unmarked paragraph wrap after the sixth.
    engine::Vec2 box;
    // One fragment for each finding, in the order the check reports them. A single text can earn
    // several: the cut katakana word is reported for the cut and again for wrapping without marks.
    std::vector<std::string> want;
  } cases[] = {
      {"a marked Japanese text that fits", "ようこそ\u200bお客さま", 10, {60, 40}, {}},
      {"an unmarked wrapped Japanese paragraph",
       "ようこそお客さま",
       10,
       {60, 40},
       {"paragraph 1 (\"ようこそお客\") wraps but has no break marks"}},
      {"a short unmarked Japanese text on one line", "ようこそ", 10, {60, 40}, {}},
      {"too many lines for the box", "one\ntwo\nthree", 10, {100, 20}, {"3 lines at size 10 need 39 px"}},
      {"a word cut for want of width",
       "テーブル",
       10,
       {20, 40},
       {"line 1 cuts a word (\"テー\" | \"ブル\"): put a break mark", "wraps but has no break marks"}},
      {"an English text that fits", "The café has closed", 20, {200, 40}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> got = engine::textProblems(font(), c.text, c.size, c.box);
    // The counts must agree before the loop below indexes both lists. The message shows the first
    // finding, and tests for an empty list first because front() needs an element.
    ASSERT_EQ(got.size(), c.want.size()) << (got.empty() ? "" : got.front());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NE(got[i].find(c.want[i]), std::string::npos) << got[i];
  }
}

} // namespace
