#pragma once
// The engine's own JSON reader for what the game reads at its start (the
// scene files, the settings): one pass over the text into a flat list of
// values, within the bounds of a JsonLimits. Strings stay where they are in
// the text unless they hold escapes; an object is its members in the order
// written, looked up one after another (an object of the data has a
// handful). Every number is a double. Only engine/ sources include this
// header.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fields.h"
#include "engine/json_text.h"
#include "engine/math.h"

namespace engine {

class JsonDoc;

// One value of a document, or none (a member that is not there): a small
// handle, valid while its document lives and is not parsed again.
class JsonValue {
public:
  enum class Kind : std::uint8_t { Null, False, True, Number, String, Array, Object };

  JsonValue() = default;
  explicit operator bool() const { return doc_ != nullptr; }

  bool isNull() const { return is(Kind::Null); }
  bool isBool() const { return is(Kind::False) || is(Kind::True); }
  bool isNumber() const { return is(Kind::Number); }
  bool isString() const { return is(Kind::String); }
  bool isArray() const { return is(Kind::Array); }
  bool isObject() const { return is(Kind::Object); }
  bool isTrue() const { return is(Kind::True); }

  double number() const;         // 0 unless a number
  std::string_view text() const; // "" unless a string
  // Elements of a list, members of an object; 0 for anything else.
  std::size_t size() const;
  bool empty() const { return size() == 0; }
  // Element `i` of a list; none beyond its end or for anything else.
  JsonValue operator[](std::size_t i) const;
  // The member named `key` (the last one, if the object names it twice);
  // none when there is none or this is not an object.
  JsonValue get(std::string_view key) const;
  bool has(std::string_view key) const { return static_cast<bool>(get(key)); }
  // The value written compactly, for messages.
  std::string dump() const;

  // The elements of a list or the members of an object, in the order
  // written: `key()` is the member's name (empty for a list's element).
  class Iterator {
  public:
    bool operator!=(const Iterator& o) const { return at_ != o.at_; }
    Iterator& operator++();
    const Iterator& operator*() const { return *this; }
    std::string_view key() const;
    JsonValue value() const;
    operator JsonValue() const; // a list's element, as `for (JsonValue e : list)` takes it

  private:
    friend class JsonValue;
    Iterator(const JsonDoc* doc, std::uint32_t at, bool members) : doc_(doc), at_(at), members_(members) {}
    const JsonDoc* doc_;
    std::uint32_t at_;
    bool members_;
  };
  Iterator begin() const;
  Iterator end() const;

private:
  friend class JsonDoc;
  JsonValue(const JsonDoc* doc, std::uint32_t at) : doc_(doc), at_(at) {}
  bool is(Kind k) const;
  const JsonDoc* doc_ = nullptr;
  std::uint32_t at_ = 0;
};

// A parsed text. It keeps the text it was given, so its values may point
// into it; parsing again reuses its memory.
class JsonDoc {
public:
  // False with the reason in `problem`: "larger than N bytes", "nested
  // deeper than 64 levels (at byte 12)", "a list or object with more than
  // N elements (at byte 9)", "not valid JSON at byte 7" (counted from 1),
  // "not valid JSON, it ends early", "a number beyond the range the game
  // reads". Never throws.
  bool parse(std::string text, const JsonLimits& limits, std::string& problem);
  JsonValue root() const { return nodes_.empty() ? JsonValue() : JsonValue(this, 0); }
  // The text it was given, handed back; its values are gone with it.
  std::string takeText();

private:
  friend class JsonValue;
  friend class JsonParser;
  struct Node {
    JsonValue::Kind kind;
    bool escaped;       // a string whose characters are in `unescaped_`
    std::uint32_t size; // a string's bytes, a list's elements, an object's members
    std::uint32_t end;  // the node after this value and everything inside it
    union {
      double number;
      std::uint32_t offset; // of a string's first byte, in the text or in `unescaped_`
    };
  };
  std::string_view textOf(const Node& n) const {
    return {(n.escaped ? unescaped_.data() : text_.data()) + n.offset, n.size};
  }
  std::string text_;
  std::string unescaped_;
  std::vector<Node> nodes_; // the values in the order written; an object's member is its name, then its value
};

// The number hex digits write ("1F" is 31); -1 when one is not a hex digit.
int hexValue(std::string_view digits);

// One colour: "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
bool parseColor(JsonValue j, Color& out);

// A behaviour's entry in the scene data as the fields its factory reads
// (every member but "name").
Fields fieldsOf(JsonValue entry);

} // namespace engine
