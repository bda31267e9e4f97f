// The engine's JSON reader: what it reads, what it refuses and why, within
// the bounds it is given. The save's reader (nlohmann::json) is the
// reference for which texts are JSON at all.
#include "engine/internal/json_reader.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "engine/internal/json.h"

namespace {

using namespace engine;

// One text holds each kind of value JSON has, so a single parse checks lookup by name, by index
// and by walking the members.
TEST(JsonReader, ReadsValuesMembersInOrderAndTheLastOfTwins) {
  JsonDoc doc;
  std::string problem;
  ASSERT_TRUE(doc.parse(R"( {"a": 1, "b": [true, false, null], "c": "x\u00e9\n",
                            "d": {"e": -2.5e3, "f": []}, "a": 2} )",
                        {}, problem))
      << problem;
  const JsonValue root = doc.root();
  ASSERT_TRUE(root.isObject());
  // Size counts members as written: both members named "a" count, so it is five although only four
  // names differ.
  EXPECT_EQ(root.size(), 5u);
  std::string keys;
  for (const auto& m : root) keys += std::string(m.key()) + ",";
  EXPECT_EQ(keys, "a,b,c,d,a,");
  EXPECT_EQ(root.get("a").number(), 2) << "the last of two members of one name is the one read";
  const JsonValue b = root.get("b");
  ASSERT_EQ(b.size(), 3u);
  EXPECT_TRUE(b[0].isTrue());
  // Both checks are needed: isTrue alone would not tell a false from the null beside it.
  EXPECT_TRUE(b[1].isBool() && !b[1].isTrue());
  EXPECT_TRUE(b[2].isNull());
  EXPECT_FALSE(b[3]) << "beyond the end";
  EXPECT_EQ(root.get("c").text(), "x\xC3\xA9\n");
  EXPECT_EQ(root.get("d").get("e").number(), -2500);
  EXPECT_TRUE(root.get("d").get("f").isArray() && root.get("d").get("f").empty());
  // What is not there, or not of the kind asked, reads as nothing.
  EXPECT_FALSE(root.get("zz"));
  EXPECT_FALSE(root.has("zz"));
  // b is a list, so asking it for a member by name gives nothing rather than failing.
  EXPECT_FALSE(b.get("a"));
  // A string asked for its number gives 0, and a number asked for its text gives "". A caller who
  // must tell these from a real 0 or an empty string has to check the kind first.
  EXPECT_EQ(root.get("c").number(), 0);
  EXPECT_EQ(root.get("a").text(), "");
  // A missing value can be asked further questions, so chains of get need no check at each step.
  EXPECT_EQ(root.get("zz").size(), 0u);
}

TEST(JsonReader, Strings) {
  const struct {
    const char* json;
    std::string text;
  } cases[] = {
      {R"("plain")", "plain"},
      {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
      {R"("caf\u00e9")", "caf\xC3\xA9"},
      {R"("\u9589\u5E97")", "\xE9\x96\x89\xE5\xBA\x97"},
      {R"("\ud83e\uddc1 cake")", "\xF0\x9F\xA7\x81 cake"},
      {"\"\xE9\x96\x89\xE5\xBA\x97\"", "\xE9\x96\x89\xE5\xBA\x97"},
      {R"("a\u0000b")", std::string("a\0b", 3)},
      {R"("")", ""},
  };
  // One document serves each parse in turn, so a new text must fully replace what the last one
  // left.
  JsonDoc doc;
  std::string problem;
  for (const auto& c : cases) {
    ASSERT_TRUE(doc.parse(c.json, {}, problem)) << c.json << ": " << problem;
    EXPECT_EQ(doc.root().text(), c.text) << c.json;
  }
}

// Every number reads as the nearest double, as the C library reads it.
TEST(JsonReader, NumbersAreTheNearestDouble) {
  JsonDoc doc;
  std::string problem;
  // Cases where careless conversion slips: 9007199254740993 is 2^53 + 1, halfway between two
  // doubles, and goes to the even one, 9007199254740992. 5e-324 is the smallest double above zero.
  // 1e-400 is too small for a double but still reads, whereas a number too large is refused in the
  // next test.
  for (const char* n :
       {"0", "-0", "720", "-88", "0.1", "0.30000000000000004", "4.35", "1e22", "1e23", "1.5E-7", "2.5e+3",
        "9007199254740993", "123456789012345678901234567890", "0.000000000000000000000000001234",
        "2.2250738585072014e-308", "5e-324", "1e-400", "1.7976931348623157e308"}) {
    ASSERT_TRUE(doc.parse(n, {}, problem)) << n << ": " << problem;
    const double expected = std::strtod(n, nullptr);
    const double got = doc.root().number();
    // The bits are compared, not the values, since 0 == -0 would hide a lost sign in the "-0"
    // case.
    EXPECT_EQ(std::memcmp(&expected, &got, sizeof got), 0) << n << ": " << got << " against " << expected;
  }
}

// Bytes count from 1 here: in [1,] the fourth byte is the bracket that stands where a value
// should. A text that stops too soon has no wrong byte and gets its own message, so "1." ends
// early while "1.e5" is wrong at byte 3. Malformed UTF-8 is blamed on the first byte of the bad
// sequence, even when a later byte is the one missing, as in E9 96.
TEST(JsonReader, RefusesWithTheByteWhereItWentWrong) {
  const struct {
    std::string text;
    const char* problem;
  } cases[] = {
      {"", "not valid JSON, it ends early"},
      {"{\"objects\": [", "not valid JSON, it ends early"},
      {"[1,]", "not valid JSON at byte 4"},
      {"[1 2]", "not valid JSON at byte 4"},
      {"{\"a\" 1}", "not valid JSON at byte 6"},
      {"{a: 1}", "not valid JSON at byte 2"},
      {"01", "not valid JSON at byte 2"},
      {"1.", "not valid JSON, it ends early"},
      {"1.e5", "not valid JSON at byte 3"},
      {"-", "not valid JSON, it ends early"},
      {"+1", "not valid JSON at byte 1"},
      {"trux", "not valid JSON at byte 4"},
      {"nul", "not valid JSON, it ends early"},
      {"{} x", "not valid JSON at byte 4"},
      {"// note\n{}", "not valid JSON at byte 1"},
      {"\"a\x01\"", "not valid JSON at byte 3"},
      {"\"\\x\"", "not valid JSON at byte 3"},
      {"\"\\u12G4\"", "not valid JSON at byte 6"},
      {"\"\\udc00\"", "not valid JSON at byte 7"},
      {"\"\\ud83e x\"", "not valid JSON at byte 8"},
      {"\"\xFF\"", "not valid JSON at byte 2"},
      {"\"\xC0\xAF\"", "not valid JSON at byte 2"},
      {"\"\xED\xA0\x80\"", "not valid JSON at byte 2"},
      {"\"\xE9\x96\"", "not valid JSON at byte 2"},
      {"\"open", "not valid JSON, it ends early"},
      {"[1e400]", "a number beyond the range the game reads"},
      {"-1e309", "a number beyond the range the game reads"},
  };
  JsonDoc doc;
  for (const auto& c : cases) {
    // A fresh string for each case, so a message left by the one before cannot pass for this
    // one's.
    std::string problem;
    EXPECT_FALSE(doc.parse(c.text, {}, problem)) << c.text;
    EXPECT_EQ(problem, c.problem) << c.text;
    EXPECT_FALSE(doc.root()) << "a refused text leaves nothing to read";
  }
}

TEST(JsonReader, StaysWithinItsBounds) {
  // 12 is the size of the text in bytes; the two 3s are the levels of nesting and the elements in
  // one list or object.
  const JsonLimits small{12, 3, 3};
  // In these messages the byte counts from 0: the fourth bracket of [[[[1]]]] is at 3, and the
  // comma that brings a fourth element to [1,2,3,4] is at 6. Spaces count towards the size, so
  // seven bytes of list and six spaces make 13, one too many.
  const struct {
    std::string text;
    const char* problem; // "" when it reads
  } cases[] = {
      {"[[[1]]]", ""},       {"[[[[1]]]]", "nested deeper than 3 levels (at byte 3)"},
      {"[1,2,3]", ""},       {"[1,2,3,4]", "a list or object with more than 3 elements (at byte 6)"},
      {"{\"a\":[1,2]}", ""}, {"[1,2,3]      ", "larger than 12 bytes"},
  };
  JsonDoc doc;
  for (const auto& c : cases) {
    std::string problem;
    // An empty expected message stands for a text that must read, so the same field decides the
    // result and the message.
    EXPECT_EQ(doc.parse(c.text, small, problem), *c.problem == '\0') << c.text;
    EXPECT_EQ(problem, c.problem) << c.text;
  }
  // Deeper than the stack would like, refused at the first level too many.
  std::string problem;
  // The default limits apply here. The first 64 brackets are allowed and the 65th, at offset 64,
  // is refused.
  EXPECT_FALSE(doc.parse(std::string(100000, '[') + std::string(100000, ']'), {}, problem));
  EXPECT_EQ(problem, "nested deeper than 64 levels (at byte 64)");
}

// Which texts are JSON at all: the same as the save's reader says.
TEST(JsonReader, AcceptsWhatTheSavesReaderAccepts) {
  for (const std::string text : {"{}",
                                 "[]",
                                 " 1 ",
                                 "\"x\"",
                                 "true",
                                 "null",
                                 "[1, [2, {\"a\": []}]]",
                                 "{\"a\":1,\"a\":2}",
                                 "-0.0e-0",
                                 "1E+2",
                                 "[1,]",
                                 "[,1]",
                                 "{,}",
                                 "{\"a\":}",
                                 "[\"\\u\"]",
                                 "\"\\uD800\\uDBFF\"",
                                 "\"\xF4\x90\x80\x80\"",
                                 "\"\xF0\x9F\xA7\x81\"",
                                 "\"\t\"",
                                 "00",
                                 "-01",
                                 ".5",
                                 "1e",
                                 "[1 2]",
                                 "{\"a\" \"b\"}",
                                 "nulll",
                                 "[true false]",
                                 "\"\\/\"",
                                 "\xEF\xBB\xBF{}",
                                 "{} {}",
                                 "\"\x7F\""}) {
    JsonDoc doc;
    std::string ours, theirs;
    nlohmann::json reference;
    // Only the two verdicts are compared; the messages may differ and are printed just to explain
    // a mismatch. The list states no verdict of its own, so a change in what the save's reader
    // accepts shows up here as well.
    EXPECT_EQ(doc.parse(text, {}, ours), parseJsonText(text, {}, reference, theirs))
        << text << ": ours \"" << ours << "\", the save's \"" << theirs << "\"";
  }
}

TEST(JsonReader, DumpsCompactly) {
  JsonDoc doc;
  std::string problem;
  ASSERT_TRUE(doc.parse(R"({ "a" : [ 1, 0.5, -2.25e2, "x\"y\n" ],
                             "b" : null, "c": {"d": true}, "e": [] })",
                        {}, problem))
      << problem;
  EXPECT_EQ(doc.root().dump(), R"({"a":[1,0.5,-225,"x\"y\u000a"],"b":null,"c":{"d":true},"e":[]})");
  // A value that refers to nothing dumps as an empty string, not as null.
  EXPECT_EQ(JsonValue().dump(), "");
}

} // namespace
