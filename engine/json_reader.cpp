/*
 * Parses JSON text in one forward pass into a flat vector of nodes and reads values back as
 * handles that hold a document and a node index. Each node's end is the index just after
 * everything inside it, so a whole subtree is skipped in one step. For {"a":[1,2]} the nodes are
 * the object (end 5), the name (end 2), the list (end 5) and the two numbers (ends 4 and 5). The
 * parser's methods return false once a problem is set, and that result passes straight up to the
 * document, which then drops its nodes. Lookup, iteration and dumping all rely on this node order.
 */
#include "engine/internal/json_reader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

using Kind = JsonValue::Kind;

// One pass over the text: values go into the document's nodes as they are
// met, each container's size and end filled in when it closes.
class JsonParser {
public:
  // The parser views the document's text without copying it, so that text must be in place before
  // the parser is built and stay unchanged while it runs.
  JsonParser(JsonDoc& doc, const JsonLimits& limits, std::string& problem)
      : doc_(doc), text_(doc.text_), limits_(limits), problem_(problem) {}

  bool run() {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3; // a byte order mark, as some editors write
    skipSpace();
    if (!value(0)) return false;
    skipSpace();
    // Only white space may follow the one top value: "1 2" fails at byte 3.
    if (at_ != text_.size()) return fail(at_);
    return true;
  }

private:
  JsonDoc& doc_;
  std::string_view text_;
  const JsonLimits& limits_;
  std::string& problem_;
  std::size_t at_ = 0;

  // Takes a position counted from 0 and reports it counted from 1. A position at or past the end
  // means the text stopped too soon. The result is false so that callers can report and return in
  // one statement.
  bool fail(std::size_t where) {
    problem_ = where >= text_.size() ? "not valid JSON, it ends early"
                                     : "not valid JSON at byte " + std::to_string(where + 1);
    return false;
  }

  void skipSpace() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
      ++at_;
    }
  }

  // Returns an index rather than a reference, because later pushes can move the vector's memory.
  std::uint32_t push(Kind kind) {
    JsonDoc::Node n;
    n.kind = kind;
    n.escaped = false;
    n.size = 0;
    n.end = 0;
    n.number = 0;
    doc_.nodes_.push_back(n);
    const auto index = static_cast<std::uint32_t>(doc_.nodes_.size() - 1);
    return index;
  }
  // Must run after everything inside the value has been pushed, since the end is simply the
  // current node count. A value with nothing inside ends at its own index plus one.
  void close(std::uint32_t index) { doc_.nodes_[index].end = static_cast<std::uint32_t>(doc_.nodes_.size()); }

  bool literal(std::string_view word, Kind kind) {
    if (text_.compare(at_, word.size(), word) != 0) {
      // The first byte that differs is where it went wrong.
      std::size_t i = 0;
      while (at_ + i < text_.size() && i < word.size() && text_[at_ + i] == word[i]) ++i;
      // "trux" fails at byte 4, the x. Letters after a complete word are left for the caller,
      // which finds no comma, closing bracket or end of text there.
      return fail(at_ + i);
    }
    at_ += word.size();
    close(push(kind));
    return true;
  }

  // Expects white space to be skipped already and leaves the position just after the value. Any
  // byte that starts no other kind goes to number(), which reports it if it is neither a digit nor
  // a minus.
  bool value(int depth) {
    if (at_ >= text_.size()) return fail(at_);
    switch (text_[at_]) {
    case '{':
      return container(depth, true);
    case '[':
      return container(depth, false);
    case '"':
      return string();
    case 't':
      return literal("true", Kind::True);
    case 'f':
      return literal("false", Kind::False);
    case 'n':
      return literal("null", Kind::Null);
    default:
      return number();
    }
  }

  bool container(int depth, bool object) {
    // The top value has depth 0, so with a limit of 64 the container at depth 63 is accepted and
    // one inside it is refused. This also bounds the recursion here and in dumpValue.
    if (depth >= limits_.maxDepth) {
      problem_ = "nested deeper than " + std::to_string(limits_.maxDepth) + " levels (at byte " +
                 std::to_string(at_) + ")";
      return false;
    }
    // The container's node comes before its contents, so its size and end can be filled in only
    // after the loop.
    const std::uint32_t self = push(object ? Kind::Object : Kind::Array);
    const char closing = object ? '}' : ']';
    ++at_;
    skipSpace();
    std::size_t count = 0;
    if (at_ < text_.size() && text_[at_] == closing) {
      ++at_;
    } else {
      for (;;) {
        if (object) {
          if (at_ >= text_.size() || text_[at_] != '"') return fail(at_);
          // The name is pushed as an ordinary string node right before its value; get and the
          // iterator depend on that pairing.
          if (!string()) return false;
          skipSpace();
          if (at_ >= text_.size() || text_[at_] != ':') return fail(at_);
          ++at_;
          skipSpace();
        }
        if (!value(depth + 1)) return false;
        ++count;
        skipSpace();
        if (at_ >= text_.size()) return fail(at_);
        if (text_[at_] == closing) {
          ++at_;
          break;
        }
        if (text_[at_] != ',') return fail(at_);
        // Checked at a comma, when another element is announced: with a limit of 3, [1,2,3] passes
        // and [1,2,3,4] stops at its third comma.
        if (count >= limits_.maxElements) {
          problem_ = "a list or object with more than " + std::to_string(limits_.maxElements) +
                     " elements (at byte " + std::to_string(at_) + ")";
          return false;
        }
        // After a comma the loop demands another element, so a trailing comma as in [1,] fails at
        // the bracket.
        ++at_;
        skipSpace();
      }
    }
    doc_.nodes_[self].size = static_cast<std::uint32_t>(count);
    close(self);
    return true;
  }

  // The length of a well-formed UTF-8 sequence starting at `i` (the bytes of
  // one character from U+0080 on, no surrogates, nothing past U+10FFFF), 0
  // when it is not one.
  std::size_t utf8Length(std::size_t i) const {
    // Bytes past the end read as 0, which no tail range accepts, so a sequence cut off by the end
    // of the text is refused without a separate check.
    const auto byte = [&](std::size_t k) -> unsigned {
      return i + k < text_.size() ? static_cast<unsigned char>(text_[i + k]) : 0u;
    };
    const unsigned b0 = byte(0);
    const auto tail = [&](std::size_t k, unsigned lo, unsigned hi) {
      const unsigned b = byte(k);
      return b >= lo && b <= hi;
    };
    // 0xC0 and 0xC1 are left out because they could only start an overlong form of an ASCII
    // character. The narrower second byte ranges after 0xE0 and 0xF0 rule out overlong forms in
    // the same way.
    if (b0 >= 0xC2 && b0 <= 0xDF) return tail(1, 0x80, 0xBF) ? 2 : 0;
    if (b0 == 0xE0) return tail(1, 0xA0, 0xBF) && tail(2, 0x80, 0xBF) ? 3 : 0;
    if ((b0 >= 0xE1 && b0 <= 0xEC) || b0 == 0xEE || b0 == 0xEF)
      return tail(1, 0x80, 0xBF) && tail(2, 0x80, 0xBF) ? 3 : 0;
    // A second byte above 0x9F would give U+D800 to U+DFFF, the surrogates.
    if (b0 == 0xED) return tail(1, 0x80, 0x9F) && tail(2, 0x80, 0xBF) ? 3 : 0;
    if (b0 == 0xF0) return tail(1, 0x90, 0xBF) && tail(2, 0x80, 0xBF) && tail(3, 0x80, 0xBF) ? 4 : 0;
    if (b0 >= 0xF1 && b0 <= 0xF3)
      return tail(1, 0x80, 0xBF) && tail(2, 0x80, 0xBF) && tail(3, 0x80, 0xBF) ? 4 : 0;
    // A second byte above 0x8F would pass U+10FFFF.
    if (b0 == 0xF4) return tail(1, 0x80, 0x8F) && tail(2, 0x80, 0xBF) && tail(3, 0x80, 0xBF) ? 4 : 0;
    return 0;
  }

  int hex4(std::size_t i) const { return i + 4 <= text_.size() ? hexValue(text_.substr(i, 4)) : -1; }

  // The first of four bytes from `i` that is not a hex digit.
  std::size_t notHex(std::size_t i) const {
    for (std::size_t k = i; k < i + 4; ++k)
      if (k >= text_.size() || !std::isxdigit(static_cast<unsigned char>(text_[k]))) return k;
    return i + 4;
  }

  // Splits the code point into groups of six bits after the lead byte: U+00E9 becomes C3 A9, and
  // U+20AC becomes E2 82 AC.
  static void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // A string at the quote `at_`: its characters checked, left in the text
  // when it has no escape, else written out unescaped.
  bool string() {
    const std::uint32_t self = push(Kind::String);
    const std::size_t start = ++at_;
    std::string* out = nullptr; // once an escape is met
    // Start of the stretch not yet copied. For a\nb, the a is copied at the backslash, then a line
    // feed is added, and the b is copied at the closing quote.
    std::size_t plainFrom = start;
    for (;;) {
      if (at_ >= text_.size()) return fail(at_);
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') break;
      // Raw control characters, line breaks included, must be written as escapes.
      if (c < 0x20) return fail(at_);
      if (c < 0x80 && c != '\\') {
        ++at_;
        continue;
      }
      if (c >= 0x80) {
        const std::size_t n = utf8Length(at_);
        if (n == 0) return fail(at_);
        at_ += n;
        continue;
      }
      // An escape.
      if (!out) {
        out = &doc_.unescaped_;
        doc_.nodes_[self].escaped = true;
        // All escaped strings share one buffer. An offset stays right when the buffer grows, where
        // a pointer would not.
        doc_.nodes_[self].offset = static_cast<std::uint32_t>(out->size());
      }
      out->append(text_.substr(plainFrom, at_ - plainFrom));
      if (at_ + 1 >= text_.size()) return fail(at_ + 1);
      const char e = text_[at_ + 1];
      at_ += 2;
      switch (e) {
      case '"':
      case '\\':
      case '/':
        *out += e;
        break;
      case 'b':
        *out += '\b';
        break;
      case 'f':
        *out += '\f';
        break;
      case 'n':
        *out += '\n';
        break;
      case 'r':
        *out += '\r';
        break;
      case 't':
        *out += '\t';
        break;
      case 'u': {
        int cp = hex4(at_);
        if (cp < 0) return fail(notHex(at_));
        at_ += 4;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return fail(at_ - 1); // a low half alone
        if (cp >= 0xD800 && cp <= 0xDBFF) {                     // a high half: its low half must follow
          if (at_ + 1 >= text_.size() || text_[at_] != '\\' || text_[at_ + 1] != 'u') return fail(at_);
          const int low = hex4(at_ + 2);
          if (low < 0) return fail(notHex(at_ + 2));
          if (low < 0xDC00 || low > 0xDFFF) return fail(at_ + 5);
          at_ += 6;
          // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(*out, static_cast<std::uint32_t>(cp));
        break;
      }
      default:
        return fail(at_ - 1);
      }
      // The next plain stretch starts after the escape, so the escape's own characters are never
      // copied.
      plainFrom = at_;
    }
    JsonDoc::Node& n = doc_.nodes_[self];
    if (out) {
      out->append(text_.substr(plainFrom, at_ - plainFrom));
      // The size counts bytes after unescaping, without the quotes. Nothing else writes to the
      // buffer during this string, so all from the offset on belongs to it.
      n.size = static_cast<std::uint32_t>(out->size() - n.offset);
    } else {
      n.offset = static_cast<std::uint32_t>(start);
      n.size = static_cast<std::uint32_t>(at_ - start);
    }
    ++at_; // the closing quote
    close(self);
    return true;
  }

  // Checks the JSON form of a number and gathers its digits as it goes: 12.50 gives mantissa 1250
  // and exponent -2, hence 1250 / 100 = 12.5. The common short numbers are finished here, and the
  // rest go to convert as written.
  bool number() {
    const std::size_t start = at_;
    const auto digit = [&](std::size_t i) { return i < text_.size() && text_[i] >= '0' && text_[i] <= '9'; };
    std::size_t i = at_;
    const bool negative = i < text_.size() && text_[i] == '-';
    if (negative) ++i;
    if (!digit(i)) return fail(i);
    // The digits as a whole number while they fit, and the power of ten.
    std::uint64_t mantissa = 0;
    int digits = 0, exponent = 0;
    const auto take = [&](char c) {
      // Nineteen digits always fit in 64 bits. Leading zeros are not counted, so 0.05 uses one
      // digit, with mantissa 5 and exponent -2.
      if (digits < 19) {
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        if (mantissa != 0) ++digits;
        return true;
      }
      return false;
    };
    bool exact = true;
    // A leading zero stands alone: in 012 the number ends after the 0, and the caller then fails
    // at the 1.
    if (text_[i] == '0') {
      ++i;
    } else {
      while (digit(i)) {
        if (!take(text_[i])) {
          ++exponent; // a digit beyond those kept
          exact = false;
        }
        ++i;
      }
    }
    if (i < text_.size() && text_[i] == '.') {
      ++i;
      if (!digit(i)) return fail(i);
      while (digit(i)) {
        if (take(text_[i]))
          --exponent;
        else
          exact = false;
        ++i;
      }
    }
    if (i < text_.size() && (text_[i] == 'e' || text_[i] == 'E')) {
      ++i;
      bool minus = false;
      if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) minus = text_[i++] == '-';
      if (!digit(i)) return fail(i);
      int e = 0;
      while (digit(i)) {
        // Stops growing at six digits so that a long exponent cannot overflow the int. Such an
        // exponent is far outside the table below, so convert reads the full text instead.
        if (e < 100000) e = e * 10 + (text_[i] - '0');
        ++i;
      }
      exponent += minus ? -e : e;
    }
    at_ = i;
    double v = 0;
    // Exact: a whole number of at most 53 bits times or over an exact power
    // of ten is rounded once, as the full conversion would round it.
    static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Whole numbers below 2^53 and powers of ten up to 10^22 are exact as doubles, so the single
    // division or multiplication is the only rounding. 0.1 is computed as 1 / 10.
    if (exact && mantissa < (std::uint64_t{1} << 53) && exponent >= -22 && exponent <= 22) {
      v = static_cast<double>(mantissa);
      v = exponent < 0 ? v / kTens[-exponent] : v * kTens[exponent];
      // The sign is applied last, so -0 stays a negative zero.
      if (negative) v = -v;
    } else {
      v = convert(text_.substr(start, i - start));
    }
    if (!std::isfinite(v)) {
      problem_ = "a number beyond the range the game reads";
      return false;
    }
    const std::uint32_t self = push(Kind::Number);
    doc_.nodes_[self].number = v;
    close(self);
    return true;
  }

  static double convert(std::string_view written) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    double v = 0;
    const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), v);
    (void)end;
    // from_chars leaves v alone when out of range, so the two cases are told apart by the sign of
    // the exponent: 1e-400 becomes 0, while 1e400 becomes infinity and the caller refuses it. The
    // search starts at the e so that a minus before the number does not count.
    if (error == std::errc::result_out_of_range) {
      // Too large is beyond the range; too small is nothing.
      const std::size_t e = written.find_first_of("eE");
      const bool tiny = e != std::string_view::npos && written.find('-', e) != std::string_view::npos;
      return tiny ? 0.0 : HUGE_VAL;
    }
    return v;
#else
    // strtod needs a terminated string, and the view points into the middle of the text.
    const std::string copy(written);
    return std::strtod(copy.c_str(), nullptr);
#endif
  }
};

// Either case of letter is accepted, and empty text gives 0. The parser passes exactly four
// digits, so its results stay within 0 to 65535.
int hexValue(std::string_view digits) {
  int v = 0;
  for (const char c : digits) {
    v *= 16;
    if (c >= '0' && c <= '9')
      v += c - '0';
    else if (c >= 'a' && c <= 'f')
      v += c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      v += c - 'A' + 10;
    else
      return -1;
  }
  return v;
}

bool JsonDoc::parse(std::string text, const JsonLimits& limits, std::string& problem) {
  // Handles from an earlier parse refer to these nodes by index and must not be used after this.
  nodes_.clear();
  unescaped_.clear();
  text_ = std::move(text);
  if (text_.size() > limits.maxBytes) {
    problem = "larger than " + std::to_string(limits.maxBytes) + " bytes";
    text_.clear();
    return false;
  }
  if (text_.size() >= 0xFFFFFFFFu) { // offsets are 32 bits
    problem = "larger than the game reads";
    text_.clear();
    return false;
  }
  // A first guess of one node for every 16 bytes, to save regrowing; 1600 bytes reserve 116 nodes.
  // The vector still grows if there are more.
  nodes_.reserve(text_.size() / 16 + 16);
  JsonParser parser(*this, limits, problem);
  if (!parser.run()) {
    // Drops the half-built nodes, whose sizes and ends may not be filled in, so root() gives none
    // after a failure.
    nodes_.clear();
    return false;
  }
  return true;
}

std::string JsonDoc::takeText() {
  nodes_.clear();
  unescaped_.clear();
  return std::move(text_);
}

// False for every kind when the handle is none. The other readers ask this first, which keeps them
// from following a null document.
bool JsonValue::is(Kind k) const { return doc_ && doc_->nodes_[at_].kind == k; }

double JsonValue::number() const { return isNumber() ? doc_->nodes_[at_].number : 0.0; }

std::string_view JsonValue::text() const {
  return isString() ? doc_->textOf(doc_->nodes_[at_]) : std::string_view();
}

std::size_t JsonValue::size() const { return isArray() || isObject() ? doc_->nodes_[at_].size : 0; }

// Walks from the first element by jumping over each one, so the cost grows with i; a loop over a
// whole list is cheaper with the iterator. In [[1,2],3], element 1 is reached by jumping from node
// 1 to its end, node 4.
JsonValue JsonValue::operator[](std::size_t i) const {
  if (!isArray() || i >= doc_->nodes_[at_].size) return {};
  std::uint32_t at = at_ + 1;
  while (i-- > 0) at = doc_->nodes_[at].end;
  return {doc_, at};
}

JsonValue JsonValue::get(std::string_view key) const {
  if (!isObject()) return {};
  const auto& nodes = doc_->nodes_;
  const std::uint32_t end = nodes[at_].end;
  JsonValue found;
  // Runs through all members without stopping at a match, which is how the last of two equal names
  // wins.
  for (std::uint32_t at = at_ + 1; at < end;) {
    const std::uint32_t value = at + 1;
    // Names of one length differ mostly in their first letter.
    if (nodes[at].size == key.size()) {
      const std::string_view name = doc_->textOf(nodes[at]);
      // The empty key is tested first because name[0] may be read only when the name has a
      // character. Lengths are already equal here, so an empty key matches an empty name.
      if (key.empty() || (name[0] == key[0] && name == key)) found = {doc_, value};
    }
    // Jumping to the value's end skips names nested inside it, so only this object's own members
    // are compared.
    at = nodes[value].end;
  }
  return found;
}

// An empty container ends at the node after itself, where begin also points, so a loop runs zero
// times. Anything that is no container gives two equal iterators as well.
JsonValue::Iterator JsonValue::begin() const {
  if (!isArray() && !isObject()) return end();
  return {doc_, at_ + 1, isObject()};
}

JsonValue::Iterator JsonValue::end() const {
  if (!isArray() && !isObject()) return {doc_, 0, false};
  return {doc_, doc_->nodes_[at_].end, isObject()};
}

JsonValue::Iterator& JsonValue::Iterator::operator++() {
  // For a member the position is at its name, so the jump goes from the value after it; for a list
  // element it goes from the element itself.
  at_ = doc_->nodes_[members_ ? at_ + 1 : at_].end;
  return *this;
}

std::string_view JsonValue::Iterator::key() const {
  return members_ ? doc_->textOf(doc_->nodes_[at_]) : std::string_view();
}

JsonValue JsonValue::Iterator::value() const { return {doc_, members_ ? at_ + 1 : at_}; }
JsonValue::Iterator::operator JsonValue() const { return value(); }

namespace {

void dumpText(std::string_view s, std::string& out) {
  out += '"';
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      static const char* hex = "0123456789abcdef";
      out += "\\u00";
      out += hex[u >> 4];
      out += hex[u & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

// Appends to one shared string while recursing. A none value adds nothing, so its dump is empty.
void dumpValue(const JsonValue& v, std::string& out) {
  if (v.isNull()) {
    out += "null";
  } else if (v.isBool()) {
    out += v.isTrue() ? "true" : "false";
  } else if (v.isNumber()) {
    const double d = v.number();
    char buffer[32];
    // Whole numbers below 1e15 are written without a point or exponent, so 3.0 gives 3.
    if (d == std::floor(d) && std::fabs(d) < 1e15) {
      std::snprintf(buffer, sizeof buffer, "%.0f", d);
    } else {
      // Seventeen digits always read back as the same double and serve when nothing shorter does.
      // 0.1 would come out as 0.10000000000000001, but the loop already succeeds with one digit
      // and writes 0.1.
      std::snprintf(buffer, sizeof buffer, "%.17g", d);
      // The shortest form that reads back as the same number.
      for (int precision = 1; precision < 17; ++precision) {
        char shorter[32];
        std::snprintf(shorter, sizeof shorter, "%.*g", precision, d);
        if (std::strtod(shorter, nullptr) == d) {
          std::snprintf(buffer, sizeof buffer, "%s", shorter);
          break;
        }
      }
    }
    out += buffer;
  } else if (v.isString()) {
    dumpText(v.text(), out);
  } else if (v.isArray()) {
    out += '[';
    bool first = true;
    for (const auto& e : v) {
      if (!first) out += ',';
      first = false;
      dumpValue(e.value(), out);
    }
    out += ']';
  } else if (v.isObject()) {
    out += '{';
    bool first = true;
    // Every member is written in order, so a name given twice appears twice, although get returns
    // only the last.
    for (const auto& m : v) {
      if (!first) out += ',';
      first = false;
      dumpText(m.key(), out);
      out += ':';
      dumpValue(m.value(), out);
    }
    out += '}';
  }
}

} // namespace

std::string JsonValue::dump() const {
  std::string out;
  dumpValue(*this, out);
  return out;
}

} // namespace engine
